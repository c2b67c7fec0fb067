/*
 * Runs the dialog that chooses which of three component groups to install and shows whether they
 * fit on the target. Checking a box recomputes the needed and total sizes, while a new target or
 * an activation measures the free space again. Both paths end in SetOkInfo, which lets
 * DiskSpace::Judge choose the status line and the state of the OK button. The caller's three flags
 * preset the boxes and are written back only when the dialog is accepted.
 */
#include "setup/dialogs/components.h"

#include <limits>
#include <new>

#include "setup/dialogs/dialogtools.h"
#include "setup/installwin.h"

namespace DiskSpace {

// The arithmetic is done in long double, the x87 80-bit format with its
// 64-bit significand: in double, 20 * 1.15 rounds up to 23 and the
// examples' group would show 24 KB.
constexpr long double kBytesPerKB = 1024.0;

// Cuts off the fraction and then adds 1, so whole results grow too: 2048 bytes with a margin of
// 1.5 give 3 + 1 = 4 KB, and 0 bytes give 1 KB.
int32_t GroupKB(int32_t bytes, double margin) {
  return static_cast<int32_t>(bytes / kBytesPerKB * margin) + 1;
}

// Same rule on top of a running sum: with 4 KB so far, 2048 bytes at 1.5 give 3 + 1 + 4 = 8. The
// sum is whole, so the cut drops just this group's fraction.
int32_t AddGroupKB(int32_t running, int32_t bytes, double margin) {
  return static_cast<int32_t>(bytes / kBytesPerKB * margin + 1.0 + running);
}

int32_t FreeKB(const FSALLOCATE& info) {
  // Three 32-bit factors: their product would overflow any 32-bit integer.
  const long double kb =
      static_cast<long double>(info.cUnitAvail) * info.cSectorUnit * info.cbSector / kBytesPerKB;
  // Converting a value beyond the range of int32_t is undefined, so larger drives are reported as
  // 2147483647 KB, about 2 TB.
  constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
  return kb >= kLargest ? kLargest : static_cast<int32_t>(kb);
}

// The order of the tests matters. Unknown free space must be handled before the comparison,
// because freeKB is 0 then and would look like a full drive; OK stays enabled with an empty status
// line. Free space equal to the total is enough.
Verdict Judge(int32_t neededKB, BOOL diskInfoValid, int32_t freeKB, int32_t totalKB) {
  if (neededKB == 0) return {"nothing to install...", FALSE};
  if (!diskInfoValid) return {"", TRUE};
  if (freeKB < totalKB) return {"NOT ENOUGH SPACE ON THIS DRIVE", FALSE};
  return {"There is enough space to install the desired components", TRUE};
}

}  // namespace DiskSpace

namespace {

// "1026 KB".
String KBText(int32_t kb) { return String(static_cast<long>(kb)) + String(" KB"); }

}  // namespace

// The flags are held by reference and serve as both presets and results, so they must outlive the
// dialog.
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
      installEx(installEx) {
  DialogTools::CenterDialogPos(this);
  aCancelButton1.CHANGECLICKHDL(Link(this, &ComponentsDialog::CancelHdl));
  aOKButton1.CHANGECLICKHDL(Link(this, &ComponentsDialog::OkHdl));
  aCheckBox1.CHANGECLICKHDL(Link(this, &ComponentsDialog::ComponentsChangeHdl));
  aCheckBox2.CHANGECLICKHDL(Link(this, &ComponentsDialog::ComponentsChangeHdl));
  aCheckBox3.CHANGECLICKHDL(Link(this, &ComponentsDialog::ComponentsChangeHdl));
  aPushButton1.CHANGECLICKHDL(Link(this, &ComponentsDialog::ChangeInstallPathHdl));
  aCheckBox1.CHECK(installQub != 0);
  aCheckBox2.CHECK(installHlp != 0);
  aCheckBox3.CHECK(installEx != 0);
  // Called directly to fill the sums from the boxes just set; the handler ignores its argument, so
  // null will do. It already reads diskInfoValid through SetOkInfo, which is why that starts as
  // FALSE.
  ComponentsChangeHdl(nullptr);
  aFixedText2.SETTEXT(KBText(DiskSpace::GroupKB(reader.QubSize(), DiskSpace::kMargin)));
  aFixedText3.SETTEXT(KBText(DiskSpace::GroupKB(reader.HlpSize(), DiskSpace::kMargin)));
  aFixedText4.SETTEXT(KBText(DiskSpace::GroupKB(reader.Ex_Size(), DiskSpace::kExamplesMargin)));
  SetDiskInfo();
  SetOkInfo();
}

ComponentsDialog::~ComponentsDialog() = default;

// Space may have changed while another window was active, so it is measured anew.
void ComponentsDialog::Activate() {
  ModalDialogID_DIA_COMPONENTS::Activate();
  SetDiskInfo();
  aOKButton1.GRABFOCUS();
}

void ComponentsDialog::ComponentsChangeHdl(CheckBox*) {
  struct Group {
    const CheckBox& box;
    int32_t bytes;
    double margin;
    // Temporary space, which counts towards the total only and uses kMargin for every group, the
    // examples included.
    int32_t tempBytes;
  };
  const Group groups[] = {
      {aCheckBox1, reader.QubSize(), DiskSpace::kMargin, reader.QubTempSize()},
      {aCheckBox2, reader.HlpSize(), DiskSpace::kMargin, reader.HlpTempSize()},
      {aCheckBox3, reader.Ex_Size(), DiskSpace::kExamplesMargin, reader.Ex_TempSize()},
  };
  totalKB = 0;
  neededKB = 0;
  for (const Group& group : groups) {
    if (!group.box.ISCHECKED()) continue;
    neededKB = DiskSpace::AddGroupKB(neededKB, group.bytes, group.margin);
    totalKB = DiskSpace::AddGroupKB(totalKB, group.tempBytes, DiskSpace::kMargin);
  }
  aFixedText7.SETTEXT(KBText(neededKB));
  // Until here totalKB holds only the temporary space. With 4 KB needed and 3 KB temporary, the
  // total becomes 7 KB.
  totalKB = totalKB + neededKB;
  aFixedText11.SETTEXT(KBText(totalKB));
  SetOkInfo();
}

void ComponentsDialog::ChangeInstallPathHdl(Button*) {
  // A false result leaves the figures as they are.
  if (owner->InstallPathSecondWithCancel(this)) SetDiskInfo();
  aOKButton1.GRABFOCUS();
}

void ComponentsDialog::OkHdl(Button*) {
  // The same comparison as in Judge; unknown free space does not stop the installation.
  if (diskInfoValid && freeKB < totalKB) {
    DialogTools::RunMessBox(new (std::nothrow) InfoBoxID_IB_NOSPACE(this, ResId(IB_NOSPACE), 1));
    return;
  }
  // Written only past the space check, so a cancelled dialog leaves the caller's choices
  // untouched.
  installQub = aCheckBox1.ISCHECKED() ? 1 : 0;
  installHlp = aCheckBox2.ISCHECKED() ? 1 : 0;
  installEx = aCheckBox3.ISCHECKED() ? 1 : 0;
  ENDDIALOG(1);
}

void ComponentsDialog::CancelHdl(Button*) {
  if (DialogTools::ConfirmCancel(this)) ENDDIALOG(0);
}

void ComponentsDialog::SetDiskInfo() {
  // Reset first, so that a failed query leaves "?" on display and no figure from the previous
  // target.
  diskInfoValid = FALSE;
  const DirEntry target = owner->installPath;
  freeKB = 0;
  const String full = target.GETFULL(0, FALSE);
  aFixedText5.SETTEXT(full);
  // The file system that the target directory lies on, which need not be
  // that of its drive's directory: another one may be mounted below it, and
  // a target without a drive letter lies on no drive at all.
  FSALLOCATE info = {};
  if (QueryPathFSInfo(full, FSIL_ALLOC, &info, sizeof info) == NO_ERROR) {
    diskInfoValid = TRUE;
    freeKB = DiskSpace::FreeKB(info);
  }
  aFixedText9.SETTEXT(diskInfoValid ? KBText(freeKB) : String("?"));
  SetOkInfo();
}

// Needs the sums and the disk figures up to date, so whichever handler changes one of them calls
// it afterwards.
void ComponentsDialog::SetOkInfo() {
  const DiskSpace::Verdict verdict = DiskSpace::Judge(neededKB, diskInfoValid, freeKB, totalKB);
  aFixedText12.SETTEXT(String(verdict.statusLine));
  if (verdict.okEnabled)
    aOKButton1.ENABLE();
  else
    aOKButton1.DISABLE();
}
