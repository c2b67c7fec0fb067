#include "setup/dialogs/installpath.h"

InstallPathDialog::InstallPathDialog(Window* parent, DirEntry& path, unsigned char firstTime)
    : ModalDialogID_DIA_INSTALLPATH(parent, ResId(DIA_INSTALLPATH), 1),
      firstTime(firstTime),
      path(path),
      userExitDone(0) {}
InstallPathDialog::~InstallPathDialog() = default;
void InstallPathDialog::OkHdl(Button*) {}
void InstallPathDialog::CancelHdl(Button*) {}
BOOL InstallPathDialog::GetData() { return FALSE; }
void InstallPathDialog::SetData() {}
BOOL InstallPathDialog::ValidCheck(DirEntry&) { return FALSE; }
BOOL InstallPathDialog::ExistsCheck(DirEntry&) { return FALSE; }

DirNotEmptyDialog::DirNotEmptyDialog(Window* parent)
    : ModalDialogID_DIA_DIRNOTEMPTY(parent, ResId(DIA_DIRNOTEMPTY), 1) {}
DirNotEmptyDialog::~DirNotEmptyDialog() = default;
void DirNotEmptyDialog::OtherDirHdl(Button*) {}
void DirNotEmptyDialog::ExitSetupHdl(Button*) {}
