/*
 * Wraps a QMessageBox as one of the library's windows. Construction translates the resource's
 * button codes to Qt's and attaches the box; Execute then sets the caption, runs a nested loop
 * through ModalRun until the box finishes or the program quits, and translates the clicked button
 * into a RET_ code.
 */
#include "platform/gui/messbox.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/gui/modal.h"
#include "platform/gui/qtconvert.h"
#include "platform/gui/resmgr.h"
#include "platform/gui/session.h"
#include "platform/gui/syswin.h"
#include "platform/gui/widgets.h"

namespace {

// An unknown set falls back to OK alone, so the box still has a button.
QMessageBox::StandardButtons ButtonsOf(unsigned short buttons) {
  switch (buttons) {
    case RSC_BUTTONS_OK_CANCEL:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case RSC_BUTTONS_YES_NO:
      return QMessageBox::Yes | QMessageBox::No;
    default:
      return QMessageBox::Ok;
  }
}

QMessageBox::StandardButton ButtonOf(unsigned short code) {
  switch (code) {
    case RSC_BUTTON_CANCEL:
      return QMessageBox::Cancel;
    case RSC_BUTTON_YES:
      return QMessageBox::Yes;
    case RSC_BUTTON_NO:
      return QMessageBox::No;
    default:
      return QMessageBox::Ok;
  }
}

short ResultOf(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Ok:
      return RET_OK;
    case QMessageBox::Yes:
      return RET_YES;
    case QMessageBox::No:
      return RET_NO;
    case QMessageBox::Retry:
      return RET_RETRY;
    default:
      return RET_CANCEL;
  }
}

}  // namespace

MessBox::MessBox(Window* parent, bool isQuery, const String& text, unsigned short buttons,
                 unsigned short defaultButton, const char* title)
    : Window(parent, 0), title_(title) {
  auto* box = new QMessageBox(parent ? parent->Widget() : nullptr);
  box->setFont(session::DialogFont());  // the dialogs' font, for their text and buttons
  EnableOwnedWindow(box);
  box->setIcon(isQuery ? QMessageBox::Question : QMessageBox::Information);
  box->setTextFormat(Qt::PlainText);
  box->setText(ToQString(text));
  box->setStandardButtons(ButtonsOf(buttons));
  // The default must be among the buttons shown. With RSC_BUTTONS_YES_NO and RSC_BUTTON_OK,
  // button() returns null and the choice stays with Qt.
  if (box->button(ButtonOf(defaultButton))) box->setDefaultButton(ButtonOf(defaultButton));
  Attach(box);
}

// A null record still gives a usable box: no text, an OK button, and type and id left at 0.
MessBox::MessBox(Window* parent, const MessBoxResource* record, bool isQuery)
    : MessBox(parent, isQuery, String(record ? record->text : ""),
              record ? record->buttons : static_cast<unsigned short>(RSC_BUTTONS_OK),
              record ? record->defaultButton : static_cast<unsigned short>(RSC_BUTTON_OK),
              record ? record->title : "") {
  if (record) {
    resourceType_ = record->type;
    resourceId_ = record->id;
  }
}

MessBox::~MessBox() = default;

short MessBox::Execute() {
  auto* box = qobject_cast<QMessageBox*>(Widget());
  if (!box || session::QuitRequested()) return RET_CANCEL;
  String caption = title_;
  // Looked up on every run and kept out of title_, so the caption follows the application window's
  // title as it is at that moment.
  if (caption.Len() == 0 && session::AppWindow()) caption = session::AppWindow()->GETTEXT();
  box->setWindowTitle(ToQString(caption));
  ModalRun run(*this, box);
  // The lambda refers to the local run, so the connection has to be cut before this function
  // returns; the box outlives the call and may emit finished again.
  const QMetaObject::Connection finished =
      QObject::connect(box, &QDialog::finished, box, [&run] { run.End(); });
  run.Run();
  QObject::disconnect(finished);
  // A quit ends the loop without an answer, so it is tested before the button and counts as
  // Cancel.
  if (session::QuitRequested() || !box->clickedButton()) return RET_CANCEL;
  return ResultOf(box->standardButton(box->clickedButton()));
}

InfoBox::InfoBox(Window* parent, const String& text)
    : MessBox(parent, false, text, RSC_BUTTONS_OK, RSC_BUTTON_OK, "") {}

InfoBox::InfoBox(Window* parent, const ResId& id)
    : MessBox(parent, RESMGR::FindMessBox(id.WithDefaultType(RSC_INFOBOX)), false) {}

QueryBox::QueryBox(Window* parent, const ResId& id)
    : MessBox(parent, RESMGR::FindMessBox(id.WithDefaultType(RSC_QUERYBOX)), true) {}
