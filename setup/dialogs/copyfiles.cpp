#include "setup/dialogs/copyfiles.h"

CopyFilesDialog* CopyFilesDialog::theCopyFilesDialog = nullptr;

CopyFilesDialog::CopyFilesDialog(Window* parent, const char* sourceDir, const char* destDir,
                                 SetupInfReader& reader, unsigned char installQub,
                                 unsigned char installHlp, unsigned char installEx)
    : ModalDialogID_DIA_COPYFILES(parent, ResId(DIA_COPYFILES), 1),
      sourceDir(sourceDir),
      destDir(destDir),
      reader(&reader),
      currentDisk(1),
      cancelled(0),
      installQub(installQub),
      installHlp(installHlp),
      installEx(installEx),
      totalBytes(0.0),
      overallPercent(0.0),
      currentWeight(0.0),
      lastFilePercent(0.0),
      bitmapStage(0) {}
CopyFilesDialog::~CopyFilesDialog() = default;
int CopyFilesDialog::Execute() { return ModalDialog::Execute(); }
void CopyFilesDialog::TimeOutHdl(Timer*) {}
void CopyFilesDialog::Copy() {}
BOOL CopyFilesDialog::InsertDisk() { return FALSE; }
BOOL CopyFilesDialog::ProcessContainer(List&, DirEntry&, unsigned long&) { return FALSE; }
BOOL CopyFilesDialog::CopyFile(DirEntry&) { return FALSE; }
BOOL CopyFilesDialog::CopyFile(const String&, const String&, unsigned long) { return FALSE; }
BOOL CopyFilesDialog::ConcatCleanExtractFile(FileData*) { return FALSE; }
BOOL CopyFilesDialog::ExtractFile(DirEntry&) { return FALSE; }
void CopyFilesDialog::CancelHdl(Button*) {}
void CopyFilesDialog::StartNotifyFunc(char*, unsigned long, unsigned long) {}
void CopyFilesDialog::ProgressNotifyFunc(int) {}
void CopyFilesDialog::CreatePathCallbackFunc(const char*) {}
