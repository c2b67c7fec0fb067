/*
 * Builds the three dialogs from their resources and centres each one; only the welcome dialog
 * replaces a button handler, so that leaving it takes a confirmed question.
 */
#include "setup/dialogs/simpledlg.h"

#include "setup/dialogs/dialogtools.h"

WelcomeDialog::WelcomeDialog(Window* parent)
    : ModalDialogID_DIA_WELCOME(parent, ResId(DIA_WELCOME), 1) {
  DialogTools::CenterDialogPos(this);
  aCancelButton1.CHANGECLICKHDL(Link(this, &WelcomeDialog::CancelHdl));
}

WelcomeDialog::~WelcomeDialog() = default;

// Answering No skips ENDDIALOG and the dialog stays open; Yes ends it with 0.
void WelcomeDialog::CancelHdl(Button*) {
  if (DialogTools::ConfirmCancel(this)) ENDDIALOG(0);
}

UserExitDialog::UserExitDialog(Window* parent)
    : ModalDialogID_DIA_USEREXIT(parent, ResId(DIA_USEREXIT), 1) {
  DialogTools::CenterDialogPos(this);
}

UserExitDialog::~UserExitDialog() = default;

ErrorExitDialog::ErrorExitDialog(Window* parent, const char* description)
    : ModalDialogID_DIA_ERROREXIT(parent, ResId(DIA_ERROREXIT), 1) {
  aFixedText3.SETTEXT(String(description));
  DialogTools::CenterDialogPos(this);
}

ErrorExitDialog::~ErrorExitDialog() = default;
