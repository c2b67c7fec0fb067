// The installer's application object: the command line and the list file,
// the main window, the user events that start the wizard, the copy and the
// copy pictures, the two exits of the wizard and the wait that keeps the
// interface alive.
#ifndef SETUP_APP_H
#define SETUP_APP_H

#include "platform/gui/gui.h"
#include "setup/installwin.h"

// The installer's user events, posted with Application::POSTUSEREVENT and
// dispatched by InstallApp::UserEvent.
enum InstallEvent : unsigned long {
  kEventInstall = 1,        // posted by Main: runs the wizard
  kEventCopy = 2,           // the copy dialog's start timer: runs the copy of that dialog (data)
  kEventFirstPicture = 3,   // the copy dialog's constructor: shows kFirstCopyPicture
  kEventSecondPicture = 4,  // the copy's progress past 15 %: shows kSecondCopyPicture
  kEventThirdPicture = 5,   // the copy's progress past 80 %: shows kThirdCopyPicture
  kEventHidePicture = 6,    // posted by nothing: removes the copy picture
};

// The application resource that Main applies first: the application font
// and the three-dimensional look.
constexpr unsigned short kApplicationResource = 256;

// The bitmap resources of the copy pictures beside the copy dialog; there is
// no bitmap 258.
enum CopyPictureId : unsigned short {
  kFirstCopyPicture = 256,
  kSecondCopyPicture = 257,
  kThirdCopyPicture = 259,
};

// The description of the error exit when a dialog or message box of the
// wizard cannot be created: the decimal text "256" itself, not the string
// resource 256.
inline constexpr const char* kNoDialogErrorText = "256";

class InstallApp : public Application {
 public:
  InstallApp();
  InstallApp(const InstallApp&) = delete;
  InstallApp& operator=(const InstallApp&) = delete;

  // Closes the main window, which requests the quit itself; TRUE.
  BOOL QueryExit() override;
  // The events of InstallEvent; any other code does nothing.
  void UserEvent(unsigned long event, void* data) override;
  // "_install qubinst LISTFILE": reads the source directory from the list
  // file, shows the main window and runs the wizard in the message loop.
  // Returns at once, showing nothing, on any other command line.
  void Main(int argc, char* argv[]) override;

  // The cancel exit: the cancelled notice, then the quit request.
  void UserExit();
  // The error exit: the error notice with its description, then the quit.
  void ErrorExit(const char* description);
  // Dispatches pending messages, one step a pass, until the whole-second
  // clock has moved on by seconds (one pass for 0 or less).
  void Delay(int seconds);

  // Makes the installer's font the application font: the font of every
  // dialog and the measure of its units.
  void InitAppFont();

  InstallAppWindow* mainWindow;  // the main window while Main runs, else null
};

// The program's one application object.
extern InstallApp app;

#endif
