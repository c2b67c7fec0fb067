#include "setup/dialogs/components.h"

#include "setup/installwin.h"

ComponentsDialog::ComponentsDialog(InstallAppWindow* owner, SetupInfReader& reader,
                                   unsigned char& installQub, unsigned char& installHlp,
                                   unsigned char& installEx)
    : ModalDialogID_DIA_COMPONENTS(owner, ResId(DIA_COMPONENTS), 1),
      reader(reader),
      owner(owner),
      diskInfoValid(FALSE),
      freeKB(0),
      neededKB(0),
      totalKB(0),
      installQub(installQub),
      installHlp(installHlp),
      installEx(installEx) {}
ComponentsDialog::~ComponentsDialog() = default;
void ComponentsDialog::Activate() {}
void ComponentsDialog::ComponentsChangeHdl(CheckBox*) {}
void ComponentsDialog::ChangeInstallPathHdl(Button*) {}
void ComponentsDialog::OkHdl(Button*) {}
void ComponentsDialog::CancelHdl(Button*) {}
void ComponentsDialog::SetDiskInfo() {}
void ComponentsDialog::SetOkInfo() {}
