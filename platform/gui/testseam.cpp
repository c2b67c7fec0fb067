/*
 * Lets a test watch and operate the library's modal windows from inside the program.
 * NotifyModalStarted hands the registered observer a ModalView of the window; the view reads state
 * from the library objects and their Qt widgets, and acts on the widgets directly. Dialogs are
 * searched through their control list, message boxes through the buttons of their QMessageBox, so
 * a query meant for one kind gives an empty or negative answer on the other.
 */
#include "platform/gui/testseam.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "platform/gui/control.h"
#include "platform/gui/dialog.h"
#include "platform/gui/messbox.h"
#include "platform/gui/resource.h"
#include "platform/gui/session.h"

namespace {

// A local static is built on first use, so an observer can be set even during static
// initialisation. While it is empty, nobody is notified.
ModalObserver& Observer() {
  static ModalObserver observer;
  return observer;
}

// Pairs Qt's buttons with the library's result codes. Buttons() reports in this order, not in the
// order on the screen, and a button missing here can be neither reported nor clicked by its
// result.
const std::vector<std::pair<QMessageBox::StandardButton, short>> kBoxButtons = {
    {QMessageBox::Ok, RET_OK}, {QMessageBox::Cancel, RET_CANCEL}, {QMessageBox::Yes, RET_YES},
    {QMessageBox::No, RET_NO}, {QMessageBox::Retry, RET_RETRY},
};

QMessageBox* BoxOf(const Window& window) { return qobject_cast<QMessageBox*>(window.Widget()); }

// Needs the kind as well as the id, since controls of different kinds may share an id. Gives null
// for a window that is not a dialog, such as a message box.
Control* ControlOf(const Window& window, unsigned short type, unsigned short id) {
  auto* dialog = dynamic_cast<const Dialog*>(&window);
  if (!dialog) return nullptr;
  for (Control* control : dialog->Controls())
    if (control->ResourceType() == type && control->ResourceId() == id) return control;
  return nullptr;
}

}  // namespace

bool ModalView::IsMessBox() const { return dynamic_cast<MessBox*>(&window_) != nullptr; }

unsigned short ModalView::ResourceType() const {
  if (auto* dialog = dynamic_cast<Dialog*>(&window_)) return dialog->ResourceType();
  if (auto* box = dynamic_cast<MessBox*>(&window_)) return box->ResourceType();
  return 0;
}

unsigned short ModalView::ResourceId() const {
  if (auto* dialog = dynamic_cast<Dialog*>(&window_)) return dialog->ResourceId();
  if (auto* box = dynamic_cast<MessBox*>(&window_)) return box->ResourceId();
  return 0;
}

std::string ModalView::Title() const { return window_.Widget()->windowTitle().toStdString(); }

std::string ModalView::Text() const {
  QMessageBox* box = BoxOf(window_);
  return box ? box->text().toStdString() : std::string();
}

QRect ModalView::Geometry() const { return window_.Widget()->geometry(); }

// Takes a snapshot: the entries are copies and do not follow later changes, so call it again after
// an action.
std::vector<SeamControl> ModalView::Controls() const {
  std::vector<SeamControl> result;
  auto* dialog = dynamic_cast<Dialog*>(&window_);
  if (!dialog) return result;
  for (Control* control : dialog->Controls()) {
    QWidget* widget = control->Widget();
    SeamControl seen;
    seen.type = control->ResourceType();
    seen.id = control->ResourceId();
    seen.style = control->GETSTYLE();
    seen.text = control->GETTEXT().GetStr();
    seen.enabled = widget->isEnabled();
    seen.visible = widget->isVisible();
    auto* box = qobject_cast<QCheckBox*>(widget);
    // False for anything that is not a check box.
    seen.checked = box && box->isChecked();
    // Asks the window for its focus widget instead of using hasFocus(), so the answer does not
    // depend on the window being active.
    seen.focused = widget->window()->focusWidget() == widget;
    seen.geometry = widget->geometry();
    result.push_back(seen);
  }
  return result;
}

std::optional<SeamControl> ModalView::FindControl(unsigned short type, unsigned short id) const {
  for (const SeamControl& control : Controls())
    if (control.type == type && control.id == id) return control;
  return std::nullopt;
}

std::vector<short> ModalView::Buttons() const {
  std::vector<short> result;
  if (QMessageBox* box = BoxOf(window_))
    for (const auto& [button, code] : kBoxButtons)
      if (box->button(button)) result.push_back(code);
  return result;
}

// Gives -1 for a window that is not a message box, a box without a default button, or a default
// that kBoxButtons does not list.
short ModalView::DefaultButton() const {
  QMessageBox* box = BoxOf(window_);
  if (!box || !box->defaultButton()) return -1;
  for (const auto& [button, code] : kBoxButtons)
    if (box->button(button) == static_cast<QAbstractButton*>(box->defaultButton())) return code;
  return -1;
}

bool ModalView::Type(unsigned short editId, const std::string& text) {
  Control* control = ControlOf(window_, RSC_EDIT, editId);
  auto* edit = control ? qobject_cast<QLineEdit*>(control->Widget()) : nullptr;
  if (!edit || !edit->isEnabled()) return false;
  edit->setFocus(Qt::MouseFocusReason);
  // insert() replaces the selection, so the new text takes the place of the old; an empty text
  // clears the field.
  edit->selectAll();
  edit->insert(QString::fromStdString(text));
  return true;
}

bool ModalView::Click(unsigned short type, unsigned short id) {
  Control* control = ControlOf(window_, type, id);
  auto* button = control ? qobject_cast<QAbstractButton*>(control->Widget()) : nullptr;
  if (!button) return false;
  // click() does nothing on a disabled button, so true means that the button was found, not that
  // it reacted.
  button->click();
  return true;
}

// Finds the button by the code it stands for: RET_NO clicks No in a Yes/No box, while RET_RETRY
// there finds nothing and gives false.
bool ModalView::ClickResult(short result) {
  QMessageBox* box = BoxOf(window_);
  if (!box) return false;
  for (const auto& [button, code] : kBoxButtons)
    if (code == result && box->button(button)) {
      box->button(button)->click();
      return true;
    }
  return false;
}

void ModalView::PressKey(int qtKey, Qt::KeyboardModifiers modifiers) {
  QWidget* widget = window_.Widget();
  // Keys go to the focus widget, as real ones would; what it ignores, Qt passes on to its parents,
  // which is how Esc in an edit field reaches the dialog.
  QWidget* target = widget->focusWidget() ? widget->focusWidget() : widget;
  const QPointer<QWidget> guard(target);  // the key may end the dialog
  QKeyEvent press(QEvent::KeyPress, qtKey, modifiers);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers);
  // sendEvent runs the handlers before it returns, so the target may be gone by now; the QPointer
  // is then null and the release is left out.
  if (guard) QCoreApplication::sendEvent(guard, &release);
}

void ModalView::CloseBySystemMenu() { window_.Widget()->close(); }

void SetModalObserver(ModalObserver observer) { Observer() = std::move(observer); }

void NotifyModalStarted(Window& window) {
  if (!Observer()) return;
  ModalView view(window);
  // Calling a copy keeps the running function alive if it sets another observer. The view lives
  // only for this call, so an observer must not keep a reference to it.
  const ModalObserver observer = Observer();  // it may replace itself
  observer(view);
}

QImage RenderWindow(const Window& window) {
  QWidget* widget = window.Widget();
  QImage image(widget->size(), QImage::Format_RGB32);
  // A new QImage has undefined contents; the fill makes whatever the widget leaves unpainted
  // white, so that renderings can be compared.
  image.fill(Qt::white);
  widget->render(&image);
  return image;
}

void RestartSession() { session::Restart(); }
