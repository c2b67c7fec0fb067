// What the tests of the installer's application object and wizard share: a
// scratch drive C with a temporary directory, a source directory and a list
// file as the starter leaves them, a run of the installer's Main in this
// process, and the steps of a scripted user in the wizard's dialogs.
#ifndef SETUP_TESTS_INSTALLER_SCENE_H
#define SETUP_TESTS_INSTALLER_SCENE_H

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gui/tests/scripted_user.h"
#include "tests/support/scratch.h"

// The list file as the starter leaves it and names it on the command line.
inline constexpr const char* kListFile = "C:\\TEMP\\qubinst.tmp";

// Drive C is a scratch directory (OS2_DRIVE_C) holding C:\TEMP\ and C:\SRC\;
// no other drive is mapped. Each test runs in a session of its own.
class InstallerScene : public testing::Test {
 protected:
  InstallerScene();
  ~InstallerScene() override;

  // The Linux path of a host path on drive C ("C:\TEMP\X" or "TEMP\X").
  std::string OnC(const std::string& hostPath) const;
  // A file on drive C with exactly these bytes.
  void WriteOnC(const std::string& hostPath, const std::string& bytes) const;
  // The list file C:\TEMP\qubinst.tmp as the starter writes it (CR LF line
  // ends): the temporary directory, the source directory, the members.
  void WriteListFile(const std::string& sourceDir) const;
  // C:\SRC\qubsetup.inf.
  void WriteSetup(const std::string& text) const;

  // Runs the installer's Main with these arguments after the program name.
  void RunMain(const std::vector<std::string>& arguments);
  // Main with "qubinst" and the list file.
  void RunInstaller() { RunMain({"qubinst", kListFile}); }

  TempDir scratch;
  ScopedEnv env;
  ScriptedUser user;
};

// Steps of the scripted user. Each checks that its loop is the dialog or box
// it expects (a message box by its resource, a dialog by its resource id).
namespace step {

using Step = ScriptedUser::Step;

// A dialog of that resource id: clicks the button.
Step Click(unsigned short dialogId, unsigned short buttonType, unsigned short buttonId = 1);
// A dialog of that resource id: whatever the user does there. Loops that
// start meanwhile take the next steps of the script.
Step Do(unsigned short dialogId, std::function<void(ModalView&)> action);
// A dialog: closes it through its system menu.
Step CloseBySystemMenu(unsigned short dialogId);
// The target directory dialog: types the path, then clicks OK.
Step EnterPath(const std::string& path);
// The query "Do you really want to cancel installation?": Yes or No.
Step ReallyExit(bool yes);
// A message box of that resource: clicks the button of that result.
Step Answer(unsigned short boxType, unsigned short boxId, short result);
// The cancelled notice: OK.
Step CancelledNotice();
// The error notice with this description: OK.
Step ErrorNotice(const std::string& description);
// A box made from a text (no resource) with exactly this text: OK.
Step TextBox(const std::string& text);
// The dialog is there; the user does nothing in it while a second passes
// (the copy dialog starts its copy then).
Step Wait(unsigned short dialogId);

}  // namespace step

#endif
