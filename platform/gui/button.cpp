/*
 * Puts Qt buttons behind the toolkit's button classes. Each constructor creates the Qt widget,
 * routes its clicked signal to Click and installs it in the control. Click prefers the link that
 * the program has set; without one, a button with an end result of 0 or more closes its modal
 * dialog with that value.
 */
#include "platform/gui/button.h"

#include <QCheckBox>
#include <QLocale>
#include <QPushButton>

#include "platform/gui/dialog.h"
#include "platform/gui/resource.h"

namespace {

// The library's Cancel text in the user's language.
const char* CancelText() {
  switch (QLocale::system().language()) {
    case QLocale::German:
      return "Abbrechen";
    case QLocale::French:
      return "Annuler";
    default:
      return "Cancel";
  }
}

}  // namespace

Button::Button(Window* parent, const ControlResource* record, unsigned short style, long endResult)
    : Control(parent, record, style), endResult_(endResult) {}

Link Button::CHANGECLICKHDL(const Link& link) {
  Link previous = clickLink_;
  clickLink_ = link;
  return previous;
}

void Button::Click() {
  if (clickLink_.IsSet()) {
    const Link link = clickLink_;  // the handler may change or delete the button
    link.Call(this);
    return;
  }
  // A negative result marks buttons that leave the dialog open. With any other parent than a
  // ModalDialog the cast gives null and the click has no effect.
  if (endResult_ < 0) return;
  if (auto* dialog = dynamic_cast<ModalDialog*>(GETPARENT())) dialog->ENDDIALOG(endResult_);
}

PushButton::PushButton(Window* parent, const ControlResource* record, long endResult,
                       const char* defaultText)
    : Button(parent, record, 0, endResult) {
  auto* button = new QPushButton(ParentWidget(parent));
  // Enter is the dialog's: it clicks the default button wherever the focus is.
  button->setAutoDefault(false);
  button->setDefault(ISDEFAULTBUTTON());
  // The widget is also the context of the connection, so the connection goes away with it.
  QObject::connect(button, &QAbstractButton::clicked, button, [this] { Click(); });
  Install(button);
  // The built-in text is only a fallback; a text from the resource wins.
  if (defaultText && (!record || !record->text)) SETTEXT(String(defaultText));
}

PushButton::PushButton(Window* parent, const ResId& id)
    : PushButton(parent, Find(id, RSC_PUSHBUTTON), -1, nullptr) {}

OKButton::OKButton(Window* parent, const ResId& id)
    : PushButton(parent, Find(id, RSC_OKBUTTON), 1, "OK") {}

CancelButton::CancelButton(Window* parent, const ResId& id)
    : PushButton(parent, Find(id, RSC_CANCELBUTTON), 0, CancelText()) {}

CheckBox::CheckBox(Window* parent, const ResId& id)
    : Button(parent, Find(id, RSC_CHECKBOX), 0, -1) {
  auto* box = new QCheckBox(ParentWidget(parent));
  // Qt toggles the box before it reports the click.
  QObject::connect(box, &QAbstractButton::clicked, box, [this] { Click(); });
  Install(box);
}

BOOL CheckBox::ISCHECKED() const {
  auto* box = qobject_cast<QCheckBox*>(Widget());
  // Without a widget the cast gives null, and the box counts as not checked.
  return box && box->isChecked();
}

void CheckBox::CHECK(BOOL checked) {
  // setChecked emits toggled but not clicked, which is why the click link stays silent.
  if (auto* box = qobject_cast<QCheckBox*>(Widget())) box->setChecked(checked != FALSE);
}
