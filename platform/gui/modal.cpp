#include "platform/gui/modal.h"

#include <QTimer>
#include <QWidget>

#include "platform/gui/session.h"
#include "platform/gui/testseam.h"

void ModalRun::Run() {
  if (session::QuitRequested()) return;
  QWidget* parent = widget_->parentWidget();
  // Every window of the program lies below the one that runs last. Qt hands
  // an activation that reaches a window blocked by a window-modal one (a
  // dialog still open below a notice of the same parent) to their common
  // parent, which then keeps the focus; blocked by an application-modal
  // one, it goes to that window.
  widget_->setWindowModality(Qt::ApplicationModal);
  widget_->show();
  widget_->activateWindow();
  // The observer hears of the loop from inside it, as the user would act.
  QObject notifier;
  QTimer::singleShot(0, &notifier, [this] { NotifyModalStarted(window_); });
  while (!ended_ && !session::QuitRequested()) session::RunLoop(loop_);
  widget_->hide();
  if (parent && parent->window()->isVisible()) parent->window()->activateWindow();
}

void ModalRun::End() {
  ended_ = true;
  widget_->hide();
  loop_.exit(0);
}
