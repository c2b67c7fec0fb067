#include "setup/tests/installer_scene.h"

#include "platform/gui/gui.h"
#include "platform/gui/testseam.h"
#include "res.h"
#include "setup/app.h"

InstallerScene::InstallerScene() {
  RestartSession();
  env.Set("OS2_DRIVE_C", scratch / "c");
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    if (letter != 'C') env.Unset(std::string("OS2_DRIVE_") + letter);
  WriteOnC("C:\\SRC\\qubdisk.1", "");
}

InstallerScene::~InstallerScene() {
  app.mainWindow = nullptr;
  RestartSession();
}

std::string InstallerScene::OnC(const std::string& hostPath) const {
  std::string path = hostPath.rfind("C:\\", 0) == 0 ? hostPath.substr(3) : hostPath;
  for (char& c : path)
    if (c == '\\') c = '/';
  return scratch / ("c/" + path);
}

void InstallerScene::WriteOnC(const std::string& hostPath, const std::string& bytes) const {
  WriteFile(OnC(hostPath), bytes);
}

void InstallerScene::WriteListFile(const std::string& sourceDir) const {
  WriteOnC(kListFile, "C:\\TEMP\\\r\n" + sourceDir + "\r\n_install.exe\r\nistarter.cmd\r\n");
}

void InstallerScene::WriteSetup(const std::string& text) const {
  WriteOnC("C:\\SRC\\qubsetup.inf", text);
}

void InstallerScene::RunMain(const std::vector<std::string>& arguments) {
  std::vector<std::string> strings{"_install"};
  strings.insert(strings.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& s : strings) argv.push_back(s.data());
  argv.push_back(nullptr);
  app.Main(static_cast<int>(strings.size()), argv.data());
  EXPECT_EQ(app.mainWindow, nullptr);
}

namespace step {

namespace {

bool IsDialog(const ModalView& view, unsigned short dialogId) {
  return !view.IsMessBox() && view.ResourceType() == RSC_MODALDIALOG &&
         view.ResourceId() == dialogId;
}

// A loop that is not the one the script expects: the run is ended, so that
// nothing waits for a user who is not there.
void Stray(const ModalView& view, const char* expected) {
  ADD_FAILURE() << "expected " << expected << ", got the loop of resource " << view.ResourceType()
                << "/" << view.ResourceId();
  GETPAPP()->QUIT();
}

std::string ControlText(const ModalView& view, unsigned short type, unsigned short id) {
  const std::optional<SeamControl> control = view.FindControl(type, id);
  return control ? control->text : "(no such control)";
}

}  // namespace

Step Click(unsigned short dialogId, unsigned short buttonType, unsigned short buttonId) {
  return [=](ModalView& view) {
    if (!IsDialog(view, dialogId)) return Stray(view, "a dialog");
    EXPECT_TRUE(view.Click(buttonType, buttonId));
  };
}

Step Do(unsigned short dialogId, std::function<void(ModalView&)> action) {
  return [=](ModalView& view) {
    if (!IsDialog(view, dialogId)) return Stray(view, "a dialog");
    action(view);
  };
}

Step CloseBySystemMenu(unsigned short dialogId) {
  return [=](ModalView& view) {
    if (!IsDialog(view, dialogId)) return Stray(view, "a dialog");
    view.CloseBySystemMenu();
  };
}

Step EnterPath(const std::string& path) {
  return [=](ModalView& view) {
    if (!IsDialog(view, DIA_INSTALLPATH)) return Stray(view, "the target directory dialog");
    EXPECT_TRUE(view.Type(1, path));
    EXPECT_TRUE(view.Click(RSC_OKBUTTON, 1));
  };
}

Step Answer(unsigned short boxType, unsigned short boxId, short result) {
  return [=](ModalView& view) {
    if (!view.IsMessBox() || view.ResourceType() != boxType || view.ResourceId() != boxId)
      return Stray(view, "a message box");
    EXPECT_TRUE(view.ClickResult(result));
  };
}

Step ReallyExit(bool yes) { return Answer(RSC_QUERYBOX, QB_REALLYEXIT, yes ? RET_YES : RET_NO); }

Step CancelledNotice() { return Click(DIA_USEREXIT, RSC_OKBUTTON); }

Step ErrorNotice(const std::string& description) {
  return [=](ModalView& view) {
    if (!IsDialog(view, DIA_ERROREXIT)) return Stray(view, "the error notice");
    EXPECT_EQ(ControlText(view, RSC_FIXEDTEXT, 3), description);
    EXPECT_TRUE(view.Click(RSC_OKBUTTON, 1));
  };
}

Step TextBox(const std::string& text) {
  return [=](ModalView& view) {
    if (!view.IsMessBox() || view.ResourceType() != 0) return Stray(view, "a box with a text");
    EXPECT_EQ(view.Text(), text);
    EXPECT_EQ(view.Title(), "QUB V1.3 Installation");
    EXPECT_TRUE(view.ClickResult(RET_OK));
  };
}

Step Wait(unsigned short dialogId) {
  return [=](ModalView& view) {
    if (!IsDialog(view, dialogId)) return Stray(view, "a dialog");
    AdvanceTestClock(1000);
  };
}

}  // namespace step
