// resshots OUTDIR [WIDTHxHEIGHT]: renders every dialog and message box of
// the installer's resources, and its pictures, into PNG files, so that
// their look can be checked by eye. Runs on Qt's offscreen platform with a
// screen of the given size (800x600 when none is given).
#include <unistd.h>

#include <QCoreApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/gui/startup.h"
#include "platform/gui/syswin.h"
#include "platform/gui/testseam.h"
#include "res.h"
#include "setup/app.h"
#include "setup/installwin.h"

namespace {

std::string outDir;
int failures = 0;

void Save(const QImage& image, const std::string& name) {
  const std::string path = outDir + "/" + name + ".png";
  if (!image.save(QString::fromStdString(path))) {
    std::fprintf(stderr, "resshots: cannot write %s\n", path.c_str());
    ++failures;
  }
}

// A dialog or message box to shoot: its name and how its generated class
// is built under a parent.
template <class Base>
struct Shot {
  const char* name;
  std::function<Base*(Window*)> build;
};

template <class Base, class Generated>
Shot<Base> Of(const char* name, unsigned short id) {
  return {name, [id](Window* parent) -> Base* { return new Generated(parent, ResId(id), 1); }};
}

void ShootDialogs(Window* parent, std::set<std::pair<unsigned short, unsigned short>>& shot) {
  const Shot<Dialog> dialogs[] = {
      Of<Dialog, ModalDialogID_DIA_WELCOME>("DIA_WELCOME", DIA_WELCOME),
      Of<Dialog, ModalDialogID_DIA_INSTALLPATH>("DIA_INSTALLPATH", DIA_INSTALLPATH),
      Of<Dialog, ModalDialogID_DIA_COMPONENTS>("DIA_COMPONENTS", DIA_COMPONENTS),
      Of<Dialog, ModalDialogID_DIA_USEREXIT>("DIA_USEREXIT", DIA_USEREXIT),
      Of<Dialog, ModalDialogID_DIA_ERROREXIT>("DIA_ERROREXIT", DIA_ERROREXIT),
      Of<Dialog, ModalDialogID_DIA_COPYFILES>("DIA_COPYFILES", DIA_COPYFILES),
      Of<Dialog, ModalDialogID_DIA_INSERTDISK>("DIA_INSERTDISK", DIA_INSERTDISK),
      Of<Dialog, ModalDialogID_DIA_DIRNOTEMPTY>("DIA_DIRNOTEMPTY", DIA_DIRNOTEMPTY),
      Of<Dialog, ModelessDialogLONGOPSTATUSDLG>("LONGOPSTATUSDLG", LONGOPSTATUSDLG),
  };
  for (const Shot<Dialog>& d : dialogs) {
    Dialog* dialog = d.build(parent);
    // The copy dialog's slider shows a value, as it does while copying.
    if (auto* copy = dynamic_cast<ModalDialogID_DIA_COPYFILES*>(dialog))
      copy->aControl1.SetPercent(42);
    dialog->SHOW();
    QCoreApplication::processEvents();
    Save(RenderWindow(*dialog), d.name);
    shot.insert({dialog->ResourceType(), dialog->ResourceId()});
    delete dialog;
  }
}

// A box is on screen only while it runs: it is shot as its loop starts.
void ShootMessBoxes(Window* parent, std::set<std::pair<unsigned short, unsigned short>>& shot) {
  const Shot<MessBox> boxes[] = {
      Of<MessBox, InfoBoxID_IB_INVALIDPATH>("IB_INVALIDPATH", IB_INVALIDPATH),
      Of<MessBox, InfoBoxID_IB_EXISTSASFILE>("IB_EXISTSASFILE", IB_EXISTSASFILE),
      Of<MessBox, InfoBoxID_IB_NOSPACE>("IB_NOSPACE", IB_NOSPACE),
      Of<MessBox, InfoBoxID_IB_CANTCREATEDIR>("IB_CANTCREATEDIR", IB_CANTCREATEDIR),
      Of<MessBox, InfoBoxID_IB_PATHDOESNTEXIST>("IB_PATHDOESNTEXIST", IB_PATHDOESNTEXIST),
      Of<MessBox, QueryBoxID_QB_CREATEDIR>("QB_CREATEDIR", QB_CREATEDIR),
      Of<MessBox, QueryBoxID_QB_REALLYEXIT>("QB_REALLYEXIT", QB_REALLYEXIT),
  };
  for (const Shot<MessBox>& b : boxes) {
    MessBox* box = b.build(parent);
    SetModalObserver([&](ModalView& view) {
      QCoreApplication::processEvents();
      Save(RenderWindow(view.GetWindow()), b.name);
      view.ClickResult(view.DefaultButton());
    });
    box->Execute();
    shot.insert({box->ResourceType(), box->ResourceId()});
    delete box;
  }
  SetModalObserver({});
}

void ShootPictures() {
  for (unsigned short id : {kFirstCopyPicture, kSecondCopyPicture, kThirdCopyPicture}) {
    const Bitmap bitmap{ResId(id)};
    if (bitmap.Image()) Save(*bitmap.Image(), "Bitmap_" + std::to_string(id));
  }
  const Bitmap logo = Bitmap::FromSystemBitmap(256);
  if (logo.Image()) Save(*logo.Image(), "SystemBitmap_256");
  const IconICON_APP icon(ResId(ICON_APP), 1);
  if (icon.Image()) Save(icon.Image()->scaled(128, 128), "ICON_APP_x4");
}

// The main window full-screen, bare and with the first copy picture.
void ShootMainWindow(InstallAppWindow& window) {
  window.SHOW();
  QCoreApplication::processEvents();
  Save(RenderWindow(window), "InstallAppWindow");
  window.SetCopyBitmap(Bitmap(ResId(kFirstCopyPicture)));
  QCoreApplication::processEvents();
  Save(RenderWindow(window), "InstallAppWindow_copy");
  window.HideCopyBitmap();
  window.HIDE();
}

// Reports every dialog and message box of the resource set not shot above.
void CheckCoverage(const std::set<std::pair<unsigned short, unsigned short>>& shot) {
  for (unsigned i = 0; i < InstallResources.dialogCount; ++i) {
    const DialogResource& d = InstallResources.dialogs[i];
    if (!shot.count({d.type, d.id}))
      std::fprintf(stderr, "resshots: dialog %u not shot\n", d.id), ++failures;
  }
  for (unsigned i = 0; i < InstallResources.messBoxCount; ++i) {
    const MessBoxResource& m = InstallResources.messBoxes[i];
    if (!shot.count({m.type, m.id}))
      std::fprintf(stderr, "resshots: message box %u not shot\n", m.id), ++failures;
  }
}

// Qt's offscreen platform with one screen of that size, unless the caller
// chose a platform.
std::string UseOffscreenScreen(int width, int height) {
  if (std::getenv("QT_QPA_PLATFORM")) return std::string();
  char path[] = "/tmp/resshots-XXXXXX.json";
  const int fd = mkstemps(path, 5);
  if (fd < 0) return std::string();
  const std::string json =
      "{ \"screens\": [ { \"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": " +
      std::to_string(width) + ", \"height\": " + std::to_string(height) +
      ", \"logicalDpi\": 96, \"dpr\": 1 } ] }\n";
  const bool written = write(fd, json.data(), json.size()) == ssize_t(json.size());
  close(fd);
  if (written) setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + std::string(path)).c_str(), 1);
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  int width = 800, height = 600;
  char extra = 0;
  if ((argc != 2 && argc != 3) ||
      (argc == 3 && (std::sscanf(argv[2], "%dx%d%c", &width, &height, &extra) != 2 || width <= 0 ||
                     height <= 0))) {
    std::fprintf(stderr, "usage: resshots OUTDIR [WIDTHxHEIGHT]\n");
    return 2;
  }
  outDir = argv[1];
  std::error_code made;
  std::filesystem::create_directories(outDir, made);
  const std::string screenFile = UseOffscreenScreen(width, height);

  GuiRuntime runtime(argc, argv);
  // The application resource, then the font that the installer sets.
  app.INITAPPRES(ResId(kApplicationResource));
  app.InitAppFont();

  // The message boxes take their caption from the application window, the
  // installer's main window.
  InstallAppWindow mainWindow(nullptr, WB_APPWINDOW | WB_CLOSEABLE | WB_SYSMENU);

  std::set<std::pair<unsigned short, unsigned short>> shot;
  ShootDialogs(&mainWindow, shot);
  ShootMessBoxes(&mainWindow, shot);
  ShootPictures();
  ShootMainWindow(mainWindow);
  CheckCoverage(shot);
  if (!screenFile.empty()) unlink(screenFile.c_str());
  return failures ? 1 : 0;
}
