/*
 * Builds dialog windows from their resources, handles Enter, Esc and the initial focus for their
 * controls, and runs modal dialogs. Controls enter and leave the dialog's list themselves, and key
 * handling and focus search walk it in the order they were built. A modal run and ENDDIALOG meet
 * through the result, the ended flag and the pointer to the running loop.
 */
#include "platform/gui/dialog.h"

#include <QAbstractButton>
#include <algorithm>

#include "platform/gui/application.h"
#include "platform/gui/button.h"
#include "platform/gui/modal.h"
#include "platform/gui/qtconvert.h"
#include "platform/gui/resmgr.h"
#include "platform/gui/session.h"
#include "platform/gui/units.h"
#include "platform/gui/widgets.h"

namespace {

void ClickIfUsable(Control* control) {
  auto* button = qobject_cast<QAbstractButton*>(control->Widget());
  if (button && button->isEnabled() && !button->isHidden()) button->click();
}

}  // namespace

Dialog::Dialog(Window* parent, const ResId& id, unsigned short type)
    : Dialog(parent, RESMGR::FindDialog(id.WithDefaultType(type))) {}

Dialog::Dialog(Window* parent, const DialogResource* record)
    : SYSWIN(parent, record ? record->style : 0) {
  // Pushed even when the record is null; controls built after this are looked up in this context.
  RESMGR::PushContext(record);
  Qt::WindowFlags flags = Qt::Dialog;
  if (GETSTYLE() & WB_TITLEBAR)
    flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  else
    flags |= Qt::FramelessWindowHint;
  auto* widget = new DialogWidget(this, parent ? parent->Widget() : nullptr, flags);
  widget->setFont(session::DialogFont());
  EnableOwnedWindow(widget);
  Attach(widget);
  if (Application* app = GETPAPP()) CHANGEFONT(app->GETAPPFONT());
  if (record) {
    resourceType_ = record->type;
    resourceId_ = record->id;
    widget->setWindowTitle(ToQString(String(record->title)));
    widget->move(UnitsToPixelsX(record->x), UnitsToPixelsY(record->y));
    widget->setFixedSize(UnitsToPixelsX(record->width), UnitsToPixelsY(record->height));
  }
  IncludeFrame();
}

Dialog::~Dialog() = default;

void Dialog::AddControl(Control* control) { controls_.push_back(control); }

void Dialog::RemoveControl(Control* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
}

bool Dialog::HandleKey(int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // The first default button found decides: if it is disabled or hidden nothing is clicked, no
    // other is tried, and the key still counts as taken.
    for (Control* control : controls_) {
      auto* button = dynamic_cast<Button*>(control);
      if (button && button->ISDEFAULTBUTTON()) return ClickIfUsable(control), true;
    }
    return true;
  }
  if (key == Qt::Key_Escape) {
    for (Control* control : controls_)
      if (dynamic_cast<CancelButton*>(control)) return ClickIfUsable(control), true;
    return true;
  }
  return false;
}

void Dialog::FocusFirstTabStop() {
  for (Control* control : controls_) {
    QWidget* widget = control->Widget();
    // isHidden tells whether the widget itself is hidden, so this also finds a control while the
    // dialog is not yet on screen.
    if ((control->GETSTYLE() & WB_TABSTOP) && widget && widget->isEnabled() &&
        !widget->isHidden()) {
      widget->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

ModalDialog::ModalDialog(Window* parent, const ResId& id) : Dialog(parent, id, RSC_MODALDIALOG) {}

ModalDialog::~ModalDialog() = default;

short ModalDialog::Execute() {
  // A dialog ended before Execute skips the loop and returns the result already stored.
  if (!ended_ && !session::QuitRequested() && Widget()) {
    BlockLinks(false);
    // The focus stays where the constructor put it (GRABFOCUS while the
    // dialog was hidden); a dialog without one starts on its first tab stop.
    if (!Widget()->focusWidget()) FocusFirstTabStop();
    ModalRun run(*this, Widget());
    // The loop object lives on this stack frame, so the pointer is set only while it runs.
    run_ = &run;
    run.Run();
    run_ = nullptr;
  }
  BlockLinks(true);
  const bool quit = session::QuitRequested();
  // Cleared so that the dialog can be executed again; the result is kept until the next ENDDIALOG.
  ended_ = false;
  return quit ? 0 : static_cast<short>(result_);
}

void ModalDialog::ENDDIALOG(long result) {
  result_ = result;
  ended_ = true;
  BlockLinks(true);
  // Inside a run the loop is told to end; with no run there is none to stop, so the dialog is just
  // hidden.
  if (run_)
    run_->End();
  else
    HIDE();
}

BOOL ModalDialog::Close() {
  ENDDIALOG(0);
  return TRUE;
}

ModelessDialog::ModelessDialog(Window* parent, const ResId& id)
    : Dialog(parent, id, RSC_MODELESSDIALOG) {}
