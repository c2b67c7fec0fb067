#include "setup/dialogs/simpledlg.h"

WelcomeDialog::WelcomeDialog(Window* parent) : ModalDialogID_DIA_WELCOME(parent, ResId(DIA_WELCOME), 1) {}
WelcomeDialog::~WelcomeDialog() = default;
void WelcomeDialog::CancelHdl(Button*) {}

UserExitDialog::UserExitDialog(Window* parent) : ModalDialogID_DIA_USEREXIT(parent, ResId(DIA_USEREXIT), 1) {}
UserExitDialog::~UserExitDialog() = default;

ErrorExitDialog::ErrorExitDialog(Window* parent, const char*)
    : ModalDialogID_DIA_ERROREXIT(parent, ResId(DIA_ERROREXIT), 1) {}
ErrorExitDialog::~ErrorExitDialog() = default;
