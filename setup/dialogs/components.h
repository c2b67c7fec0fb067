// The components dialog: the three component groups with a disk-space
// estimate against the free space of the file system that holds the target
// directory.
#ifndef SETUP_DIALOGS_COMPONENTS_H
#define SETUP_DIALOGS_COMPONENTS_H

#include <cstdint>

#include "platform/os/os2.h"
#include "res.h"
#include "setup/inf.h"

class InstallAppWindow;

// The figures of the estimate, in KB of 1024 bytes. They are worked out in
// extended precision and truncated toward zero; the margins are double
// constants, so 1.15 lies just below 1.15 and 20,480 bytes of examples
// show 23 KB, not 24.
namespace DiskSpace {

constexpr double kMargin = 1.05;          // the groups QUB and HLP, every temporary size
constexpr double kExamplesMargin = 1.15;  // the group EX_

// What a group of bytes shows beside its check box: trunc(bytes / 1024 *
// margin) + 1.
int32_t GroupKB(int32_t bytes, double margin);
// The running figure with a checked group of bytes added, summed as one
// value: trunc(bytes / 1024 * margin + 1 + running).
int32_t AddGroupKB(int32_t running, int32_t bytes, double margin);
// The free KB that an allocation record gives; 2^31 KB and more read as
// the largest 32-bit value, so that a large disk never reads as small.
int32_t FreeKB(const FSALLOCATE& info);

// The status line and the state of the OK button.
struct Verdict {
  const char* statusLine;
  BOOL okEnabled;
};
// The first that holds: nothing checked; free space unknown; too little
// free space for the figure during installation; enough.
Verdict Judge(int32_t neededKB, BOOL diskInfoValid, int32_t freeKB, int32_t totalKB);

}  // namespace DiskSpace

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

  // Shows the target directory and the free space of its file system.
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
