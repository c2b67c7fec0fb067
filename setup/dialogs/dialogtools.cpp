#include "setup/dialogs/dialogtools.h"

void DialogTools::CenterDialogPos(Window*) {}
BOOL DialogTools::ConfirmCancel(Window*) { return TRUE; }
