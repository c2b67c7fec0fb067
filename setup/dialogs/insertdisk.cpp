#include "setup/dialogs/insertdisk.h"

InsertDiskDialog::InsertDiskDialog(Window* parent, String& sourceDir, int disk)
    : ModalDialogID_DIA_INSERTDISK(parent, ResId(DIA_INSERTDISK), 1),
      sourceDir(sourceDir),
      diskNumber(disk) {}
InsertDiskDialog::~InsertDiskDialog() = default;
BOOL InsertDiskDialog::IsInserted(Window*, int, String&) { return FALSE; }
void InsertDiskDialog::OkHdl(Button*) {}
void InsertDiskDialog::CancelHdl(Button*) {}
