// What the installer's dialogs share: their standard place on the screen
// and the question that every Cancel button of the wizard asks.
#ifndef SETUP_DIALOGS_DIALOGTOOLS_H
#define SETUP_DIALOGS_DIALOGTOOLS_H

#include "platform/gui/gui.h"

class DialogTools {
 public:
  // Centred across the screen, three quarters of the free height above
  // it; at 0 in a direction in which the dialog is larger than the screen.
  static void CenterDialogPos(Window* dialog);
  // Asks "Do you really want to cancel installation?" over dialog; TRUE
  // when the answer is Yes or the question cannot be created, so that the
  // dialog is to end with 0.
  static BOOL ConfirmCancel(Window* dialog);
  // Runs a message box that has just been created on the heap, modally,
  // and deletes it. Its answer (RET_OK, RET_YES, ...), or kNoBox when it
  // could not be created (box is null), in which case nothing is shown.
  static short RunMessBox(MessBox* box);
  static constexpr short kNoBox = -1;
};

#endif
