#include "setup/dialogs/installpath.h"

#include <new>

#include "platform/tools/dir.h"
#include "platform/tools/filestat.h"
#include "setup/app.h"
#include "setup/dialogs/dialogtools.h"

namespace {

// End value of the warning's "Other directory".
constexpr short kOtherDirectory = 20;

// Shows an information box over parent; skipped when it cannot be created.
template <class Box>
void ShowInfo(Window* parent, unsigned short id) {
  DialogTools::RunMessBox(new (std::nothrow) Box(parent, ResId(id), 1));
}

}  // namespace

InstallPathDialog::InstallPathDialog(Window* parent, DirEntry& path, unsigned char firstTime)
    : ModalDialogID_DIA_INSTALLPATH(parent, ResId(DIA_INSTALLPATH), 1),
      firstTime(firstTime),
      path(path),
      userExitDone(0) {
  DialogTools::CenterDialogPos(this);
  aCancelButton1.CHANGECLICKHDL(Link(this, &InstallPathDialog::CancelHdl));
  aOKButton1.CHANGECLICKHDL(Link(this, &InstallPathDialog::OkHdl));
  if (firstTime) aCancelButton1.SETTEXT(String("exit"));
  SetData();
}

InstallPathDialog::~InstallPathDialog() = default;

void InstallPathDialog::OkHdl(Button*) {
  aEdit1.GRABFOCUS();
  if (GetData())
    ENDDIALOG(1);
  else if (userExitDone)
    ENDDIALOG(0);
}

void InstallPathDialog::CancelHdl(Button*) {
  if (!firstTime || DialogTools::ConfirmCancel(this)) ENDDIALOG(0);
}

BOOL InstallPathDialog::GetData() {
  const String text = aEdit1.GETTEXT();
  // The empty text would read as the current directory; it names no
  // directory, so it goes to the checks as a text that is not a path.
  DirEntry entry = text.Len() ? DirEntry(text, 0) : DirEntry(DIRENTRY_INVALID);
  if (!ValidCheck(entry)) return FALSE;
  if (!ExistsCheck(entry)) return FALSE;
  path = entry;
  return TRUE;
}

void InstallPathDialog::SetData() { aEdit1.SETTEXT(path.GETFULL(0, FALSE)); }

BOOL InstallPathDialog::ValidCheck(DirEntry& entry) {
  if (entry.GetError() == TOOLS_ERR_NONE) return TRUE;
  ShowInfo<InfoBoxID_IB_INVALIDPATH>(this, IB_INVALIDPATH);
  return FALSE;
}

BOOL InstallPathDialog::ExistsCheck(DirEntry& entry) {
  if (!entry.EXISTS()) {
    // Nothing is created unless the answer is OK; a box that cannot be
    // created is no answer.
    const short answer = DialogTools::RunMessBox(
        new (std::nothrow) QueryBoxID_QB_CREATEDIR(this, ResId(QB_CREATEDIR), 1));
    if (answer != RET_OK) return FALSE;
    // CREATEPATH makes the directories above the entry it is called on, so
    // a name below the chosen directory makes the chosen one too.
    if (!(entry + DirEntry(String("temp"), 0)).CREATEPATH()) {
      ShowInfo<InfoBoxID_IB_CANTCREATEDIR>(this, IB_CANTCREATEDIR);
      return FALSE;
    }
    return TRUE;
  }

  if (!(FILESTAT(entry).GetKind() & DIRENTRYKIND_DIR)) {
    ShowInfo<InfoBoxID_IB_EXISTSASFILE>(this, IB_EXISTSASFILE);
    return FALSE;
  }

  // Every file and directory counts but "." and "..", which become special
  // entries once made relative to the directory. A directory that cannot be
  // listed may hold anything: it is not taken for empty.
  DIR listing(entry, DIRENTRYKIND_FILE | DIRENTRYKIND_DIR);
  uint32_t count = listing.COUNT();
  for (uint32_t i = 0; i < listing.COUNT(); ++i) {
    DirEntry name = listing[i];
    name.TOREL(entry);
    if (name.DIRENTRYFLAG() != DIRENTRY_NORMAL) --count;
  }
  if (count == 0 && listing.GetError() == TOOLS_ERR_NONE) return TRUE;

  DirNotEmptyDialog* warning = new (std::nothrow) DirNotEmptyDialog(this);
  if (!warning) return FALSE;
  const short answer = warning->Execute();
  delete warning;
  if (answer == 0) {
    app.UserExit();
    userExitDone = 1;
    return FALSE;
  }
  return answer != kOtherDirectory;
}

DirNotEmptyDialog::DirNotEmptyDialog(Window* parent)
    : ModalDialogID_DIA_DIRNOTEMPTY(parent, ResId(DIA_DIRNOTEMPTY), 1) {
  DialogTools::CenterDialogPos(this);
  aPushButton1.CHANGECLICKHDL(Link(this, &DirNotEmptyDialog::OtherDirHdl));
  aPushButton1.GRABFOCUS();
}

DirNotEmptyDialog::~DirNotEmptyDialog() = default;

void DirNotEmptyDialog::OtherDirHdl(Button*) { ENDDIALOG(kOtherDirectory); }

void DirNotEmptyDialog::ExitSetupHdl(Button*) {
  if (DialogTools::ConfirmCancel(this)) ENDDIALOG(0);
}
