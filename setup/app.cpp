#include "setup/app.h"

InstallApp app;

InstallApp::InstallApp() : mainWindow(nullptr) {}

BOOL InstallApp::QueryExit() { return TRUE; }
void InstallApp::UserEvent(unsigned long, void*) {}
void InstallApp::Main(int, char*[]) {}
void InstallApp::UserExit() {}
void InstallApp::ErrorExit(const char*) {}
void InstallApp::Delay(int) {}
void InstallApp::InitAppFont() {}
