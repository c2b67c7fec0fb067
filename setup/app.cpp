#include "setup/app.h"

#include <ctime>
#include <new>

#include "setup/dialogs/copyfiles.h"
#include "setup/dialogs/simpledlg.h"

InstallApp app;

namespace {

// The notice of the exit taken last. It stays until Main ends, as the
// program ends soon after it; a later exit (in another session of the
// tests) replaces it.
ModalDialog* exitNotice = nullptr;

void ShowExitNotice(ModalDialog* notice) {
  delete exitNotice;
  exitNotice = notice;
  if (notice) notice->Execute();
}

}  // namespace

InstallApp::InstallApp() : mainWindow(nullptr) {}

BOOL InstallApp::QueryExit() { return mainWindow ? mainWindow->Close() : TRUE; }

void InstallApp::UserEvent(unsigned long event, void* data) {
  switch (event) {
    case 1:
      if (mainWindow) mainWindow->Install();
      break;
    case 2:
      if (data) static_cast<CopyFilesDialog*>(data)->Copy();
      break;
    case 3:
      mainWindow->SetCopyBitmap(Bitmap(ResId(256)));
      break;
    case 4:
      mainWindow->SetCopyBitmap(Bitmap(ResId(257)));
      break;
    case 5:
      mainWindow->SetCopyBitmap(Bitmap(ResId(259)));
      break;
    case 6:
      mainWindow->HideCopyBitmap();
      break;
    default:
      break;
  }
}

void InstallApp::Main(int, char*[]) {}

void InstallApp::UserExit() {
  if (mainWindow) ShowExitNotice(new (std::nothrow) UserExitDialog(mainWindow));
  QUIT();
}

void InstallApp::ErrorExit(const char* description) {
  if (mainWindow) ShowExitNotice(new (std::nothrow) ErrorExitDialog(mainWindow, description));
  QUIT();
}

void InstallApp::Delay(int seconds) {
  const time_t start = time(nullptr);
  time_t now;
  do {
    now = time(nullptr);
    RESCHEDULE();
  } while (now - start < seconds);
}

void InstallApp::InitAppFont() {}
