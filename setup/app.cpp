#include "setup/app.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "platform/os/hostfs.h"
#include "setup/dialogs/copyfiles.h"
#include "setup/dialogs/simpledlg.h"
#include "shared/distfiles.h"

InstallApp app;

namespace {

// The notice of the exit taken last. It stays until Main ends, as the
// program ends soon after it; a later exit replaces it.
ModalDialog* exitNotice = nullptr;

void ShowExitNotice(ModalDialog* notice) {
  delete exitNotice;
  exitNotice = notice;
  if (notice) notice->Execute();
}

void DeleteExitNotice() {
  delete exitNotice;
  exitNotice = nullptr;
}

// Bytes of Main's line buffer: a line is read in pieces of at most one less.
constexpr int kLineBufferSize = 260;

// A heap copy of text; null when memory runs out.
char* NewText(const char* text) {
  char* copy = new (std::nothrow) char[std::strlen(text) + 1];
  if (copy) std::strcpy(copy, text);
  return copy;
}

// A heap copy of line 2 of the list file without its line feed (only that
// is removed), read as the starter wrote it: line 1, the temporary
// directory, is skipped; a longer line comes in pieces of 259 characters.
// Null when the file cannot be opened, either line cannot be read or the
// second line read has no character at all.
char* ReadSourceDirectory(const char* listFilePath) {
  FILE* list = host_fopen(listFilePath, "r");
  if (!list) return nullptr;
  char* line = new (std::nothrow) char[kLineBufferSize];
  char* sourceDir = nullptr;
  if (line && std::fgets(line, kLineBufferSize, list) && std::fgets(line, kLineBufferSize, list) &&
      line[0] != '\0') {
    const size_t length = std::strlen(line);
    if (line[length - 1] == '\n') line[length - 1] = '\0';
    sourceDir = NewText(line);
  }
  delete[] line;
  std::fclose(list);
  return sourceDir;
}

}  // namespace

InstallApp::InstallApp() : mainWindow(nullptr) {}

BOOL InstallApp::QueryExit() { return mainWindow ? mainWindow->Close() : TRUE; }

void InstallApp::UserEvent(unsigned long event, void* data) {
  switch (event) {
    case kEventInstall:
      if (mainWindow) mainWindow->Install();
      break;
    case kEventCopy:
      // Only the copy dialog that lives now: an event posted just before
      // its dialog ended and was deleted starts nothing.
      if (data && data == CopyFilesDialog::theCopyFilesDialog)
        static_cast<CopyFilesDialog*>(data)->Copy();
      break;
    case kEventFirstPicture:
      mainWindow->SetCopyBitmap(Bitmap(ResId(kFirstCopyPicture)));
      break;
    case kEventSecondPicture:
      mainWindow->SetCopyBitmap(Bitmap(ResId(kSecondCopyPicture)));
      break;
    case kEventThirdPicture:
      mainWindow->SetCopyBitmap(Bitmap(ResId(kThirdCopyPicture)));
      break;
    case kEventHidePicture:
      mainWindow->HideCopyBitmap();
      break;
    default:
      break;
  }
}

void InstallApp::Main(int argc, char* argv[]) {
  INITAPPRES(ResId(kApplicationResource));
  if (argc != 3 || std::strcmp(argv[1], kInstallerArgument) != 0) return;
  InitAppFont();

  mainWindow = new (std::nothrow) InstallAppWindow(nullptr, 0x540);
  if (!mainWindow) return;
  InstallAppWindow* window = mainWindow;
  window->listFilePath = NewText(argv[2]);
  if (window->listFilePath) window->sourceDir = ReadSourceDirectory(window->listFilePath);
  // Without a source directory nothing is shown.
  if (window->sourceDir) {
    window->SHOW();
    POSTUSEREVENT(kEventInstall, nullptr);
    Execute();
  }

  delete[] window->sourceDir;
  delete[] window->listFilePath;
  DeleteExitNotice();
  delete window;
  // Reset, so that nothing reaches the deleted window through it.
  mainWindow = nullptr;
}

void InstallApp::UserExit() {
  if (mainWindow) ShowExitNotice(new (std::nothrow) UserExitDialog(mainWindow));
  QUIT();
}

void InstallApp::ErrorExit(const char* description) {
  if (mainWindow) ShowExitNotice(new (std::nothrow) ErrorExitDialog(mainWindow, description));
  QUIT();
}

void InstallApp::Delay(int seconds) {
  const time_t start = ClockSeconds();
  time_t now;
  do {
    now = ClockSeconds();
    RESCHEDULE();
  } while (now - start < seconds);
}

void InstallApp::InitAppFont() {
  Font font(String("Helv"), Size(0, 12));
  font.CHANGEFAMILY(FAMILY_SWISS);
  font.CHANGEPITCH(PITCH_FIXED);
  font.CHANGEWEIGHT(WEIGHT_BOLD);
  CHANGEAPPFONT(font);
}
