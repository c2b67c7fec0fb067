/*
 * Holds the process-wide state behind the session functions: RunLoop registers each loop while it
 * runs, so that RequestQuit, called directly or through AskQuit, can end them all.
 */
#include "platform/gui/session.h"

#include <QEventLoop>
#include <QFontMetrics>
#include <vector>

#include "platform/gui/application.h"

namespace session {
namespace {

bool quitRequested = false;
unsigned long generation = 0;
std::vector<QEventLoop*> runningLoops;
WorkWindow* appWindow = nullptr;

// A local static, so the QFont is built at first use and not before main() during static
// initialization.
QFont& StoredDialogFont() {
  static QFont font;
  return font;
}

}  // namespace

bool QuitRequested() { return quitRequested; }

void RequestQuit() {
  // Set before the loops are told to exit, so code that runs while they unwind cannot start
  // another through RunLoop.
  quitRequested = true;
  for (QEventLoop* loop : runningLoops) loop->exit(0);
}

void Restart() {
  quitRequested = false;
  ++generation;
}

unsigned long Generation() { return generation; }

void RunLoop(QEventLoop& loop) {
  if (quitRequested) return;
  runningLoops.push_back(&loop);
  loop.exec(QEventLoop::DialogExec);
  // Nested loops return innermost first, so the last entry is this loop.
  runningLoops.pop_back();
}

void AskQuit() {
  Application* app = GETPAPP();
  if (quitRequested || !app) return;
  if (app->QueryExit()) RequestQuit();
}

WorkWindow* AppWindow() { return appWindow; }
void SetAppWindow(WorkWindow* window) { appWindow = window; }

const QFont& DialogFont() { return StoredDialogFont(); }
void SetDialogFont(const QFont& font) { StoredDialogFont() = font; }

QSize CharSize() {
  const QFontMetrics metrics(StoredDialogFont());
  return QSize(metrics.horizontalAdvance(QLatin1Char('x')) + 2, metrics.height() + 1);
}

}  // namespace session
