/*
 * Recognises a disk by opening its label file, and lets the user type another path until one
 * passes or the cancel question is confirmed. OK puts the typed text through the same static check
 * that callers can run without the dialog.
 */
#include "setup/dialogs/insertdisk.h"

#include <cstdio>
#include <new>

#include "platform/os/hostfs.h"
#include "platform/tools/direntry.h"
#include "setup/app.h"
#include "setup/dialogs/dialogtools.h"
#include "shared/distfiles.h"

namespace {

// The text of the box that OK shows when the disk is not recognised.
const char* const kWrongDisk =
    "Wrong Disk inserterted or wrong path entered. Please correct the problem and try again.";

}  // namespace

InsertDiskDialog::InsertDiskDialog(Window* parent, String& sourceDir, int disk)
    : ModalDialogID_DIA_INSERTDISK(parent, ResId(DIA_INSERTDISK), 1),
      sourceDir(sourceDir),
      diskNumber(disk) {
  DialogTools::CenterDialogPos(this);
  aFixedText2.SETTEXT(String("Disk ") + String(disk));
  aEdit1.SETTEXT(sourceDir);
  aOKButton1.CHANGECLICKHDL(Link(this, &InsertDiskDialog::OkHdl));
  aCancelButton1.CHANGECLICKHDL(Link(this, &InsertDiskDialog::CancelHdl));
}

InsertDiskDialog::~InsertDiskDialog() = default;

BOOL InsertDiskDialog::IsInserted(Window* parent, int disk, String& path) {
  DirEntry entry(path);
  // Tested first so that a missing path gets its own message; a missing label file only returns
  // FALSE and leaves the reaction to the caller.
  if (!entry.EXISTS()) {
    const short shown = DialogTools::RunMessBox(
        new (std::nothrow) InfoBoxID_IB_PATHDOESNTEXIST(parent, ResId(IB_PATHDOESNTEXIST), 1));
    if (shown == DialogTools::kNoBox) app.ErrorExit(kNoDialogErrorText);
    return FALSE;
  }
  // The disk is known by its label file alone; what it holds is not read.
  entry += DirEntry(String(kDiskLabelPrefix) + String(disk));
  FILE* label = host_fopen(entry.GETFULL(), "r");
  if (!label) return FALSE;
  std::fclose(label);
  return TRUE;
}

void InsertDiskDialog::OkHdl(Button*) {
  aEdit1.GRABFOCUS();
  String path = aEdit1.GETTEXT();
  if (IsInserted(this, diskNumber, path)) {
    ENDDIALOG(1);
    // Writes through the reference into the caller's string, which must outlive the dialog; a
    // failed check or a cancel leaves it unchanged.
    sourceDir = path;
    return;
  }
  // The dialog stays open for another try. For a path that does not exist, this box follows the
  // one IsInserted has shown.
  DialogTools::RunMessBox(new (std::nothrow) InfoBox(this, String(kWrongDisk)));
}

void InsertDiskDialog::CancelHdl(Button*) {
  if (DialogTools::ConfirmCancel(this)) ENDDIALOG(0);
}
