#include "platform/gui/startup.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/gui/application.h"
#include "platform/gui/session.h"

namespace {

const char* programName = "program";

// While Qt starts, its messages stay unshown; a fatal one (no platform,
// no display) ends the program with one line instead of a core dump.
void StartupMessages(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type != QtFatalMsg) return;
  std::fprintf(stderr, "%s: cannot open the display\n", programName);
  std::_Exit(1);
}

int signalPipe[2] = {-1, -1};

void OnSignal(int) {
  const char byte = 1;
  const ssize_t ignored = write(signalPipe[1], &byte, 1);
  (void)ignored;
}

// Turns the signals into a socket notification that the running loop
// delivers, where the application's QueryExit can be asked.
void WatchSignals(QObject* owner) {
  if (pipe(signalPipe) != 0) return;
  for (int fd : signalPipe) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, owner);
  QObject::connect(notifier, &QSocketNotifier::activated, [] {
    char bytes[16];
    while (read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    session::AskQuit();
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

// A quit that Qt itself would take (the platform asking the program to
// end) goes to QueryExit as well.
class QuitRequestFilter : public QObject {
 public:
  explicit QuitRequestFilter(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != qApp || event->type() != QEvent::Quit) return false;
    session::AskQuit();
    return true;
  }
};

}  // namespace

GuiRuntime::GuiRuntime(int argc, char** argv) {
  if (argc > 0 && argv[0]) programName = argv[0];
  qtArgv_[0] = const_cast<char*>(programName);
  const QtMessageHandler previous = qInstallMessageHandler(StartupMessages);
  app_ = std::make_unique<QApplication>(qtArgc_, qtArgv_);
  qInstallMessageHandler(previous);
  // Hiding the last window ends nothing: only QUIT ends the loop.
  QApplication::setQuitOnLastWindowClosed(false);
  app_->installEventFilter(new QuitRequestFilter(app_.get()));
  QObject::connect(app_.get(), &QGuiApplication::commitDataRequest, [](QSessionManager& manager) {
    session::AskQuit();
    if (!session::QuitRequested()) manager.cancel();
  });
  WatchSignals(app_.get());
}

GuiRuntime::~GuiRuntime() = default;

int GuiMain(int argc, char** argv) {
  GuiRuntime runtime(argc, argv);
  Application* app = GETPAPP();
  if (!app) {
    std::fprintf(stderr, "%s: no application object\n", programName);
    return 1;
  }
  app->Main(argc, argv);
  return 0;
}

#if defined(__SANITIZE_ADDRESS__)
// LeakSanitizer's suppressions in a sanitized build. Fontconfig links the
// parts of its patterns by offsets, not pointers, so the patterns still in
// use when a program ends through exit() inside its message loop (the
// archive library's fatal report) look leaked.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
