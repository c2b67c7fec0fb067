// State of the running class library (inside the layer only): the message
// loops and the quit request, the application window and the dialog font.
#ifndef PLATFORM_GUI_SESSION_H
#define PLATFORM_GUI_SESSION_H

#include <QFont>
#include <QSize>

class QEventLoop;
class WorkWindow;

namespace session {

// The quit request: once made, every running loop ends and no loop runs
// again until a new application object starts a new session.
bool QuitRequested();
void RequestQuit();
void Restart();
// Counts the sessions; what was posted in an earlier one is dropped.
unsigned long Generation();

// Runs a loop until it is exited; QUIT exits every loop that runs.
void RunLoop(QEventLoop& loop);

// A quit the program did not request (a signal, the session ending): asks
// the application's QueryExit and quits when it agrees.
void AskQuit();

// The application window: the caption of message boxes, the target of quit.
WorkWindow* AppWindow();
void SetAppWindow(WorkWindow* window);

// The application font as dialogs use it, and its character size: the
// width of "x" plus 2 and the font's height plus 1, in pixels.
const QFont& DialogFont();
void SetDialogFont(const QFont& font);
QSize CharSize();

}  // namespace session

#endif
