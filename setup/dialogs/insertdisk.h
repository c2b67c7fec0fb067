// Disk recognition by the label file qubdisk.N, and the dialog that asks
// for the next disk or another path.
#ifndef SETUP_DIALOGS_INSERTDISK_H
#define SETUP_DIALOGS_INSERTDISK_H

#include <cstdint>

#include "res.h"

// Ends with 1 once a path that holds the disk's label file is stored in the
// caller's source directory, with 0 when the user leaves.
class InsertDiskDialog : public ModalDialogID_DIA_INSERTDISK {
 public:
  InsertDiskDialog(Window* parent, String& sourceDir, int disk);
  ~InsertDiskDialog() override;

  // TRUE when path holds the label file of disk; tells the user (over
  // parent) when the path does not exist.
  static BOOL IsInserted(Window* parent, int disk, String& path);

  void OkHdl(Button* button);
  void CancelHdl(Button* button);

 private:
  String& sourceDir;
  int32_t diskNumber;
};

#endif
