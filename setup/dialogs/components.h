// The components dialog: the three component groups with a disk-space
// estimate against the free space of the target drive.
#ifndef SETUP_DIALOGS_COMPONENTS_H
#define SETUP_DIALOGS_COMPONENTS_H

#include <cstdint>

#include "res.h"
#include "setup/inf.h"

class InstallAppWindow;

// Ends with 1 once the choice is confirmed (the three flags are written
// then), with 0 when cancelled.
class ComponentsDialog : public ModalDialogID_DIA_COMPONENTS {
 public:
  ComponentsDialog(InstallAppWindow* owner, SetupInfReader& reader, unsigned char& installQub,
                   unsigned char& installHlp, unsigned char& installEx);
  ~ComponentsDialog() override;

  // Reads the free space again each time the dialog becomes active.
  void Activate() override;

  void ComponentsChangeHdl(CheckBox* box);
  void ChangeInstallPathHdl(Button* button);
  void OkHdl(Button* button);
  void CancelHdl(Button* button);

  // Shows the target directory and the free space of its drive.
  void SetDiskInfo();
  // Sets the status line and enables or disables the OK button.
  void SetOkInfo();

 private:
  SetupInfReader& reader;
  InstallAppWindow* owner;
  BOOL diskInfoValid;
  int32_t freeKB;
  int32_t neededKB;
  int32_t totalKB;
  unsigned char& installQub;
  unsigned char& installHlp;
  unsigned char& installEx;
};

#endif
