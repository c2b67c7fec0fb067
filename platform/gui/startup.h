// Start-up of the class library on Qt: the program's main() and the Qt
// application that the tests create in the same way.
#ifndef PLATFORM_GUI_STARTUP_H
#define PLATFORM_GUI_STARTUP_H

#include <memory>

class QApplication;

// Creates the Qt application and connects the requests to end that the
// program did not make (SIGTERM, SIGINT, the desktop session ending) to
// the application's QueryExit. Qt sees the program's name only: the
// command line is the program's, none of it is taken as Qt's options.
// When no display can be opened it writes one line on the error stream and
// ends the process with status 1.
class GuiRuntime {
 public:
  GuiRuntime(int argc, char** argv);
  ~GuiRuntime();

 private:
  // Qt keeps its arguments for the application's whole life.
  int qtArgc_ = 1;
  char* qtArgv_[2] = {nullptr, nullptr};
  std::unique_ptr<QApplication> app_;
};

// Runs the registered application's Main; the status of the program.
int GuiMain(int argc, char** argv);

#endif
