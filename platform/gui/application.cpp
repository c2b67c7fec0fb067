/*
 * Connects the one registered application object to Qt's event loop. A user event is wrapped in a
 * Qt event, queued to a hidden port object and handed to the virtual UserEvent when a loop runs,
 * unless the quit was requested or the event has gone stale. The quit flag, the generation and the
 * dialog font live in the session functions, which the loops here consult.
 */
#include "platform/gui/application.h"

#include <QCoreApplication>
#include <QEvent>
#include <utility>

#include "platform/gui/link.h"
#include "platform/gui/qtconvert.h"
#include "platform/gui/resmgr.h"
#include "platform/gui/session.h"
#include "platform/gui/window.h"

namespace {

Application* theApplication = nullptr;

const QEvent::Type kUserEventType = static_cast<QEvent::Type>(QEvent::User + 1);

class UserEventMessage : public QEvent {
 public:
  // Notes the generation and the window's serial at posting time, so that delivery can tell
  // whether they still hold.
  UserEventMessage(unsigned long event, void* data)
      : QEvent(kUserEventType),
        event_(event),
        data_(data),
        generation_(session::Generation()),
        windowSerial_(LiveWindowSerialAt(data)) {}
  // An event that carries a window is the window's: it is dropped once the
  // window has gone or, for a dialog, ended.
  bool Deliverable() const {
    // data_ is treated as a window only if its serial was not 0 when posted; any other pointer is
    // passed on unexamined.
    return generation_ == session::Generation() &&
           (!windowSerial_ || LinkTargetAlive(static_cast<const Window*>(data_), windowSerial_));
  }
  unsigned long event_;
  void* data_;
  unsigned long generation_;
  unsigned long windowSerial_;
};

// Receives the posted user events and hands them to the application.
class UserEventPort : public QObject {
 protected:
  bool event(QEvent* event) override {
    if (event->type() != kUserEventType) return QObject::event(event);
    auto* message = static_cast<UserEventMessage*>(event);
    if (theApplication && !session::QuitRequested() && message->Deliverable())
      theApplication->UserEvent(message->event_, message->data_);
    // A dropped event counts as handled too, so Qt looks no further for a receiver.
    return true;
  }
};

UserEventPort* Port() {
  // Created on first use and kept until the process ends, so queued events do not lose their
  // receiver.
  static UserEventPort* port = new UserEventPort;
  return port;
}

}  // namespace

Application* GETPAPP() { return theApplication; }

Application::Application() {
  theApplication = this;
  session::Restart();
}

Application::~Application() {
  // An older object that is destroyed after a newer one was constructed must not clear the newer
  // registration.
  if (theApplication == this) theApplication = nullptr;
}

BOOL Application::QueryExit() { return TRUE; }
void Application::SYSCHANGE() {}
void Application::APPEVENT() {}
void Application::UserEvent(unsigned long, void*) {}
void Application::ACTIVATEEXTHELP() {}
void Application::DEACTIVATEEXTHELP() {}
void Application::Main(int, char*[]) {}
void Application::EXCEPTION() {}

void Application::Execute() {
  // RunLoop may return before a quit is requested, so the loop is entered again until the flag is
  // set. If it is already set, Execute returns at once.
  QEventLoop loop;
  while (!session::QuitRequested()) session::RunLoop(loop);
}

void Application::RESCHEDULE() {
  if (session::QuitRequested()) return;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

BOOL Application::POSTUSEREVENT(unsigned long event, void* data) {
  // Qt owns the posted event and deletes it after delivery. TRUE therefore means queued, not
  // delivered.
  QCoreApplication::postEvent(Port(), new UserEventMessage(event, data));
  return TRUE;
}

void Application::QUIT() { session::RequestQuit(); }

BOOL Application::INITAPPRES(const ResId& id) {
  const ApplicationResource* record = RESMGR::FindApplication(id.WithDefaultType(RSC_APPLICATION));
  if (!record) return FALSE;
  Font font(String(record->fontFace), Size(record->fontWidth, record->fontHeight));
  font.CHANGEFAMILY(record->fontFamily);
  font.CHANGEWEIGHT(record->fontWeight);
  font.CHANGECHARSET(record->fontCharSet);
  font.CHANGEPITCH(record->fontPitch);
  CHANGEAPPFONT(font);
  return TRUE;
}

Font Application::CHANGEAPPFONT(const Font& font) {
  Font stored = font;
  stored.CHANGEWEIGHT(WEIGHT_NORMAL);
  if (SYSTEM::GETSCREENSIZEPIXEL().Width() > 900)
    stored.CHANGESIZE(Size(font.GETSIZE().Width(), font.GETSIZE().Height() + 4));
  // Dialogs get the adjusted font, the same one that appFont_ keeps, so both stay in step.
  session::SetDialogFont(ToQFont(stored));
  return std::exchange(appFont_, stored);
}
