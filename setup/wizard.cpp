// The wizard: the steps of the installation, each one modal dialog run by a
// member of the main window, and the copy of the list file that is left in
// the target directory.
//
// Every step creates its dialog on the heap, runs it, deletes it and is TRUE
// when the dialog ended with 1. A step that is FALSE has taken one of the
// application's two exits (or its dialog has), so that Install only has to
// return: the exit has requested the end of the message loop.
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "platform/os/hostfs.h"
#include "setup/app.h"
#include "setup/dialogs/components.h"
#include "setup/dialogs/copyfiles.h"
#include "setup/dialogs/dialogtools.h"
#include "setup/dialogs/installpath.h"
#include "setup/dialogs/simpledlg.h"
#include "setup/installwin.h"
#include "shared/distfiles.h"

namespace {

// Bytes of the list file copy's line buffer: a line is copied in pieces of
// at most one less.
constexpr int kCopyBufferSize = 300;

// The longest list file that is copied: the starter's list names two
// directories, the members of its archive and the command file. A longer
// one is no list of the starter's, and is not held in memory.
constexpr size_t kLongestListFile = 1 << 20;

// The result of Execute, compared as the 16-bit value it is.
BOOL GoesOn(int result) { return static_cast<unsigned short>(result) == 1; }

// Whether a step's dialog has taken the cancel exit itself; only the target
// directory dialog does (from its not-empty warning).
template <class StepDialog>
BOOL ExitTakenBy(const StepDialog&) {
  return FALSE;
}
BOOL ExitTakenBy(const InstallPathDialog& dialog) { return dialog.IsUserExitDone(); }

// Runs a step's dialog, just created (null when it could not be: the error
// exit), and deletes it; TRUE when it ended with 1. Otherwise the cancel
// exit follows when the step takes it and the dialog has not taken it.
template <class StepDialog>
BOOL RunStep(StepDialog* dialog, BOOL takesCancelExit) {
  if (!dialog) {
    app.ErrorExit(kNoDialogErrorText);
    return FALSE;
  }
  const BOOL result = GoesOn(dialog->Execute());
  const BOOL exitTaken = ExitTakenBy(*dialog);
  delete dialog;
  if (!result && takesCancelExit && !exitTaken) app.UserExit();
  return result;
}

// Shows an information box with text over parent; nothing when the box
// cannot be created.
void ShowInformation(Window* parent, const char* text) {
  DialogTools::RunMessBox(new (std::nothrow) InfoBox(parent, String(text)));
}

// The path of a file name in directory, as a whole text.
String PathIn(const DirEntry& directory, const char* name) {
  DirEntry path = directory;
  path += DirEntry(String(name), 0);
  return path.GETFULL(0, FALSE);
}

}  // namespace

void InstallAppWindow::Install() {
  const String infPath = String(sourceDir) + String(kSetupDescriptionName);
  if (!reader.Read(infPath)) {
    app.ErrorExit(infPath);
    return;
  }
  app.Delay(1);
  if (!WelcomeBoxWithWarning()) return;
  if (!InstallPathFirstWithExit()) return;
  if (!ChoseComponents()) return;
  CopyListFile();
  if (!CopyFiles()) return;
  FinishedMessage();
  ShowInformation(this, "Please read the file README.TXT. It contains last minute information.");
  Close();
}

BOOL InstallAppWindow::WelcomeBoxWithWarning() {
  return RunStep(new (std::nothrow) WelcomeDialog(this), TRUE);
}

BOOL InstallAppWindow::InstallPathFirstWithExit() {
  return RunStep(new (std::nothrow) InstallPathDialog(this, installPath, 1), TRUE);
}

BOOL InstallAppWindow::ChoseComponents() {
  return RunStep(
      new (std::nothrow) ComponentsDialog(this, reader, installQub, installHlp, installEx), TRUE);
}

// A cancelled change of the target directory returns to the components
// dialog: no exit.
BOOL InstallAppWindow::InstallPathSecondWithCancel(Window* parent) {
  return RunStep(new (std::nothrow) InstallPathDialog(parent, installPath, 0), FALSE);
}

BOOL InstallAppWindow::CopyFiles() {
  // The path of a last component "x" without it: the target directory
  // followed by exactly one separator, also for a drive's root.
  String target = PathIn(installPath, "x");
  target.ERASE(static_cast<uint16_t>(target.Len() - 1), 1);
  return RunStep(new (std::nothrow) CopyFilesDialog(this, sourceDir, target, reader, installQub,
                                                    installHlp, installEx),
                 TRUE);
}

void InstallAppWindow::FinishedMessage() {
  ShowInformation(this,
                  "QUB V1.3 has been successfully installed on your system.\n\n"
                  "During installation some files have been copied to a temporary directory. "
                  "These files will be deleted the first time you execute QUB.");
}

void InstallAppWindow::CopyListFile() {
  FILE* list = host_fopen(listFilePath, "r");
  if (!list) return;
  char* buffer = new (std::nothrow) char[kCopyBufferSize];
  if (!buffer) {
    std::fclose(list);
    return;
  }
  // The whole list is read before the copy is opened: when the target
  // directory is the temporary directory, the copy is the list file itself,
  // which opening it for writing empties. Pieces of a long line come one
  // after the other as they were read.
  std::string lines;
  BOOL lineStart = TRUE;
  BOOL fits = TRUE;
  while (fits && std::fgets(buffer, kCopyBufferSize, list)) {
    const size_t length = std::strlen(buffer);
    fits = lines.size() + length <= kLongestListFile;
    lines.append(buffer, fits ? length : 0);
    if (length != 0) lineStart = buffer[length - 1] == '\n';
  }
  delete[] buffer;
  std::fclose(list);
  if (!fits) return;

  FILE* copy = host_fopen(PathIn(installPath, kListFileName), "w");
  if (!copy) return;
  std::fputs(lines.c_str(), copy);
  if (!lineStart) std::fputc('\n', copy);
  std::fputs(kListFileName, copy);
  std::fclose(copy);
}
