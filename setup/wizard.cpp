#include "setup/installwin.h"

void InstallAppWindow::Install() {}
BOOL InstallAppWindow::WelcomeBoxWithWarning() { return FALSE; }
BOOL InstallAppWindow::InstallPathFirstWithExit() { return FALSE; }
BOOL InstallAppWindow::ChoseComponents() { return FALSE; }
BOOL InstallAppWindow::InstallPathSecondWithCancel(Window*) { return FALSE; }
BOOL InstallAppWindow::CopyFiles() { return FALSE; }
void InstallAppWindow::FinishedMessage() {}
void InstallAppWindow::CopyListFile() {}
