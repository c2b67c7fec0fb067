// The copy dialog and the engine that brings the chosen component groups
// from the disks into the target directory: whole archives unpacked from
// the source directory, split archives copied part by part, joined in the
// target directory and unpacked there, with one overall progress bar.
#ifndef SETUP_DIALOGS_COPYFILES_H
#define SETUP_DIALOGS_COPYFILES_H

#include <cstdint>

#include "platform/gui/gui.h"
#include "platform/tools/direntry.h"
#include "res.h"
#include "setup/inf.h"

// Ends with 1 once every file of the chosen groups is unpacked, with 0 when
// cancelled or when a copy, join or unpack failed. At most one exists at a
// time: the archive callbacks reach it through theCopyFilesDialog.
class CopyFilesDialog : public ModalDialogID_DIA_COPYFILES {
 public:
  CopyFilesDialog(Window* parent, const char* sourceDir, const char* destDir,
                  SetupInfReader& reader, unsigned char installQub, unsigned char installHlp,
                  unsigned char installEx);
  ~CopyFilesDialog() override;

  // Arms the one-second start timer and runs the dialog.
  int Execute();
  void TimeOutHdl(Timer* timer);
  // The disk loop; runs inside the dialog's loop (user event 2).
  void Copy();
  BOOL InsertDisk();
  BOOL ProcessContainer(List& list, DirEntry& directory, unsigned long& remaining);
  BOOL CopyFile(DirEntry& source);
  BOOL CopyFile(const String& source, const String& destination, unsigned long size);
  BOOL ConcatCleanExtractFile(FileData* file);
  BOOL ExtractFile(DirEntry& archive);
  void CancelHdl(Button* button);

  // The archive library's callbacks; the copy and join loops report their
  // progress through ProgressNotifyFunc too.
  static void StartNotifyFunc(char* name, unsigned long compressedSize, unsigned long size);
  static void ProgressNotifyFunc(int percent);
  static void CreatePathCallbackFunc(const char* path);
  // The library's fatal report, which ends the process once this returns:
  // the copy dialog ends, and the error exit shows the message.
  static void ErrorNotifyFunc(const char* message);

  static CopyFilesDialog* theCopyFilesDialog;

  // The overall progress in percent, unclamped, and the last copy picture
  // requested (1 to 3).
  double OverallPercent() const { return overallPercent; }
  int32_t BitmapStage() const { return bitmapStage; }

 private:
  // The check point: TRUE once the user confirmed Cancel, or once the main
  // window that was shown when the copy began has closed (the program is
  // ending), which then counts as a confirmed Cancel.
  BOOL IsCancelled();
  // The check point of the callbacks and the copy: runs the reschedule step
  // and gives the live dialog, or null when there is none or the work is
  // cancelled (then a running unpack is told to stop).
  static CopyFilesDialog* DialogAtCheckPoint();
  // Removes the archive callbacks and clears theCopyFilesDialog, so that
  // nothing of the library or of its callbacks reaches the dialog again.
  static void LetGoOfTheLibrary();
  // The share of totalBytes that bytes make, in percent per percent of the
  // item; 0 when there is no total to share.
  double Weight(long double bytes) const;

  String sourceDir;
  String destDir;
  SetupInfReader* reader;
  int32_t currentDisk;
  unsigned char cancelled;
  unsigned char installQub;
  unsigned char installHlp;
  unsigned char installEx;
  double totalBytes;
  double overallPercent;
  double currentWeight;
  double lastFilePercent;
  int32_t bitmapStage;

  Timer* startTimer;           // until its first tick; the destructor ends one that never ticked
  unsigned char askingCancel;  // the cancel question is open
  unsigned char copyDeferred;  // the copy was due while the question was open
  Window* shownMainWindow;     // the main window, when it was shown as the copy began
  DirEntry* joinedInUnpack;    // the joined archive while it is unpacked
};

#endif
