// Start-up of the class library on Qt: the program's main() and the Qt
// application that the tests create in the same way.
#ifndef PLATFORM_GUI_STARTUP_H
#define PLATFORM_GUI_STARTUP_H

#include <memory>

class QApplication;

// Creates the Qt application and connects the requests to end that the
// program did not make (SIGTERM, SIGINT, the desktop session ending) to
// the application's QueryExit. When no display can be opened it writes one
// line on the error stream and ends the process with status 1.
class GuiRuntime {
 public:
  GuiRuntime(int& argc, char** argv);
  ~GuiRuntime();

 private:
  std::unique_ptr<QApplication> app_;
};

// Runs the registered application's Main; the status of the program.
int GuiMain(int argc, char** argv);

#endif
