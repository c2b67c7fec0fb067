// The welcome dialog, the cancelled notice and the error notice.
#ifndef SETUP_DIALOGS_SIMPLEDLG_H
#define SETUP_DIALOGS_SIMPLEDLG_H

#include "res.h"

// "install now" ends it with 1; "exit Setup" asks the cancel question.
class WelcomeDialog : public ModalDialogID_DIA_WELCOME {
 public:
  explicit WelcomeDialog(Window* parent);
  ~WelcomeDialog() override;

  void CancelHdl(Button* button);
};

// "Installation CANCELED. ..."; its OK ends it with 1.
class UserExitDialog : public ModalDialogID_DIA_USEREXIT {
 public:
  explicit UserExitDialog(Window* parent);
  ~UserExitDialog() override;
};

// "ERROR occured" with the description in the frame below it.
class ErrorExitDialog : public ModalDialogID_DIA_ERROREXIT {
 public:
  ErrorExitDialog(Window* parent, const char* description);
  ~ErrorExitDialog() override;
};

#endif
