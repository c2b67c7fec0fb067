// The end of the program requested while wizard dialogs are open: every
// open dialog ends, control comes back to the main message loop, which
// ends, and the user sees at most the one notice of the exit that was
// taken (none when the main window is closed or the system ends the
// program).
#include <gtest/gtest.h>

#include <QWidget>
#include <csignal>
#include <filesystem>
#include <vector>

#include "platform/gui/gui.h"
#include "res.h"
#include "setup/app.h"
#include "setup/tests/installer_scene.h"
#include "setup/tests/nothrow_failure.h"
#include "tests/support/case_name.h"

namespace {

using namespace step;

class QuitScene : public InstallerScene {
 protected:
  QuitScene() {
    WriteListFile("C:\\SRC\\");
    WriteSetup("QUBMAIN.AR_=1000\r\n");
    std::filesystem::create_directories(OnC("C:\\EMPTY"));
    WriteOnC("C:\\FULL\\old.txt", "old");
    user.Then(Click(DIA_WELCOME, RSC_OKBUTTON)).Then(EnterPath("C:\\EMPTY"));
  }
  // In the components dialog: "change", which opens the target directory
  // dialog in which the next step acts.
  void ChangeTargetDirectory() {
    user.Then(Do(DIA_COMPONENTS, [](ModalView& view) { view.Click(RSC_PUSHBUTTON, 1); }));
  }
};

// "exit Setup" in the not-empty warning of the dialog opened from the
// components dialog: the one notice, then both dialogs end.
TEST_F(QuitScene, CancelExitInsideTheDialogOpenedFromComponents) {
  ChangeTargetDirectory();
  user.Then(EnterPath("C:\\FULL"))
      .Then(Click(DIA_DIRNOTEMPTY, RSC_CANCELBUTTON))
      .Then(CancelledNotice());
  RunInstaller();
  EXPECT_TRUE(user.Done());
}

// The dialog opened from the components dialog cannot be created: the
// error notice, then the components dialog ends without a second notice.
TEST_F(QuitScene, ErrorExitInsideTheChangeOfTheTargetDirectory) {
  user.Then(Do(DIA_COMPONENTS,
               [](ModalView& view) {
                 FailNextNothrowNew();
                 view.Click(RSC_PUSHBUTTON, 1);
               }))
      .Then(ErrorNotice("256"));
  RunInstaller();
  EXPECT_TRUE(user.Done());
}

// What ends the program from outside the wizard while a dialog is open.
struct OutsideEnd {
  const char* name;
  void (*end)();
};

void CloseMainWindow() { app.mainWindow->Widget()->close(); }
void SystemEndRequest() { std::raise(SIGTERM); }

const OutsideEnd kOutsideEnds[] = {
    {"MainWindowClosed", CloseMainWindow},
    {"SystemEndRequest", SystemEndRequest},
};

class EndFromOutside : public QuitScene, public testing::WithParamInterface<OutsideEnd> {};

TEST_P(EndFromOutside, EndsTheOpenDialogWithoutANotice) {
  user.Then(Do(DIA_COMPONENTS, [](ModalView&) { GetParam().end(); }));
  RunInstaller();
  EXPECT_TRUE(user.Done());
}

TEST_P(EndFromOutside, EndsBothNestedDialogsWithoutANotice) {
  ChangeTargetDirectory();
  user.Then(Do(DIA_INSTALLPATH, [](ModalView&) { GetParam().end(); }));
  RunInstaller();
  EXPECT_TRUE(user.Done());
}

INSTANTIATE_TEST_SUITE_P(Quit, EndFromOutside, testing::ValuesIn(kOutsideEnds), CaseName());

}  // namespace
