// The application object: the program's one message loop, its user
// events, the quit request and the application font.
#ifndef PLATFORM_GUI_APPLICATION_H
#define PLATFORM_GUI_APPLICATION_H

#include "platform/gui/font.h"
#include "platform/gui/resid.h"
#include "platform/tools/basetypes.h"

// Constructing an Application registers it as the program's application
// object (the latest one constructed counts); the layer's main() calls its
// Main once Qt runs.
class Application {
 public:
  Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  virtual ~Application();

  // Virtual operations in the order of the application table.
  // Asked on a quit the program did not request; FALSE lets it go on.
  virtual BOOL QueryExit();
  virtual void SYSCHANGE();
  virtual void APPEVENT();
  // Receives each event posted with POSTUSEREVENT, once.
  virtual void UserEvent(unsigned long event, void* data);
  virtual void ACTIVATEEXTHELP();
  virtual void DEACTIVATEEXTHELP();
  virtual void Main(int argc, char* argv[]);
  virtual void EXCEPTION();

  // Runs the message loop until QUIT.
  void Execute();
  // Dispatches the messages pending now, without waiting for any (Qt
  // offers no step of exactly one message). Does nothing after QUIT.
  void RESCHEDULE();
  // Posts a user event that the next running loop delivers to UserEvent.
  BOOL POSTUSEREVENT(unsigned long event, void* data = nullptr);
  // Ends every open modal loop (each returns 0), then Execute.
  void QUIT();

  // Applies an application resource: its font becomes the application
  // font. FALSE when there is no such resource.
  BOOL INITAPPRES(const ResId& id);
  // Makes a font the application font, the font of dialogs and the measure
  // of their units, and returns the previous one. It is stored with weight
  // normal and, on a screen wider than 900 pixels, 4 pixels higher.
  Font CHANGEAPPFONT(const Font& font);
  const Font& GETAPPFONT() const { return appFont_; }

 private:
  Font appFont_;
};

// The application object, or null.
Application* GETPAPP();

#endif
