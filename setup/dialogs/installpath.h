// The target directory dialog and its warning for a directory that is not
// empty.
#ifndef SETUP_DIALOGS_INSTALLPATH_H
#define SETUP_DIALOGS_INSTALLPATH_H

#include "platform/tools/direntry.h"
#include "res.h"

// Ends with 1 once the entry passed every check and is stored in path, with
// 0 when cancelled or when it has taken the cancel exit itself. Opened for
// the first time (the wizard's step), its Cancel is "exit" and asks the
// cancel question; opened again, Cancel ends it at once.
class InstallPathDialog : public ModalDialogID_DIA_INSTALLPATH {
 public:
  InstallPathDialog(Window* parent, DirEntry& path, unsigned char firstTime);
  ~InstallPathDialog() override;

  // TRUE once the dialog has taken the cancel exit (from the warning).
  BOOL IsUserExitDone() const { return userExitDone; }

  void OkHdl(Button* button);
  void CancelHdl(Button* button);

  // Reads, checks and stores the entry.
  BOOL GetData();
  // Shows path in the edit field.
  void SetData();
  // The text is a path.
  BOOL ValidCheck(DirEntry& entry);
  // A missing directory is created on request, a file refused, a directory
  // that is not empty brings up the warning.
  BOOL ExistsCheck(DirEntry& entry);

 private:
  unsigned char firstTime;
  DirEntry& path;
  unsigned char userExitDone;
};

// Ends with 1 (use the directory anyway), 20 (another directory) or 0
// (leave setup).
class DirNotEmptyDialog : public ModalDialogID_DIA_DIRNOTEMPTY {
 public:
  explicit DirNotEmptyDialog(Window* parent);
  ~DirNotEmptyDialog() override;

  void OtherDirHdl(Button* button);
  // The cancel question for the warning; linked to no button.
  void ExitSetupHdl(Button* button);
};

#endif
