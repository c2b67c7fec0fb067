// Keys on a bare X display: under Xvfb with no window manager, as CI runs
// the installer, a modal dialog or message box of the library gets the
// keyboard focus when it opens, and the owner dialog gets it back when a
// box it opened closes, so that real key presses (sent with xdotool) reach
// them. Each test program starts its own Xvfb; without Xvfb or xdotool the
// tests are skipped.
//
// The keys go out only once Qt reports the window active, which it does
// when the X server has given the window the focus: a key sent earlier
// could reach the window that had the focus before.
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/tests/test_dialogs.h"
#include "platform/gui/tests/test_resources.h"
#include "platform/gui/tests/x_gui_test.h"

namespace {

// Presses the keys, one xdotool run each, once the window is active.
void Press(const Window& window, const std::vector<std::string>& keys) {
  if (!WaitUntilActive(window, 10000)) {
    ADD_FAILURE() << "the window never got the focus";
    return;
  }
  for (const std::string& key : keys) EXPECT_TRUE(desktop->Key(key)) << key;
}

// The full test dialog whose Cancel button ends it with 7, so that Esc
// (this button) and Alt+F4 (0) differ; with askFirst it asks first, as the
// installer's Cancel handlers do.
class KeyDialog : public FullDialog {
 public:
  explicit KeyDialog(Window* parent) : FullDialog(parent) {
    cancel.CHANGECLICKHDL(Link(this, &KeyDialog::CancelHdl));
  }
  void CancelHdl(Button*) {
    if (askFirst) {
      QueryBox box(this, ResId(kInfo));
      if (box.Execute() != RET_YES) {
        afterNo();
        return;
      }
    }
    ENDDIALOG(7);
  }
  bool askFirst = false;
  std::function<void()> afterNo;  // after the answer No
};

using XKeyboardTest = XGuiTest;

TEST_F(XKeyboardTest, DialogTakesTypingTabSpaceEnterEscAndAltF4) {
  const struct {
    std::vector<std::string> keys;
    short result;
    const char* text;
    bool checked;
  } cases[] = {
      {{"a", "b", "Tab", "space", "Return"}, 1, "ab", true},
      {{"x", "Escape"}, 7, "x", false},
      {{"Tab", "Tab", "space"}, 1, "", false},              // edit, check box, OK
      {{"shift+Tab", "shift+Tab", "space"}, 7, "", false},  // back round to Cancel
      {{"alt+F4"}, 0, "", false},
  };
  for (const auto& c : cases) {
    KeyDialog dialog(appWindow.get());
    user.Then([&](ModalView&) { Press(dialog, c.keys); });
    EXPECT_EQ(dialog.Execute(), c.result) << c.keys.front();
    EXPECT_STREQ(dialog.edit.GETTEXT().GetStr(), c.text) << c.keys.front();
    EXPECT_EQ(dialog.check.ISCHECKED(), c.checked) << c.keys.front();
  }
}

TEST_F(XKeyboardTest, DialogOpensWithTheFocusItsConstructorPlaced) {
  PlacedFocusDialog dialog(appWindow.get());
  user.Then([&](ModalView&) { Press(dialog, {"space"}); });
  EXPECT_EQ(dialog.Execute(), 20);
}

TEST_F(XKeyboardTest, MessageBoxTakesEnterEscAndAltF4) {
  const struct {
    unsigned short id;
    const char* key;
    short result;
  } cases[] = {
      {kInfo, "Return", RET_YES},
      {kInfo, "Escape", RET_NO},
      {kOkCancel, "alt+F4", RET_CANCEL},
  };
  for (const auto& c : cases) {
    QueryBox box(appWindow.get(), ResId(c.id));
    user.Then([&](ModalView& view) { Press(view.GetWindow(), {c.key}); });
    EXPECT_EQ(box.Execute(), c.result) << c.key;
  }
}

// Esc asks; No closes the question, and the dialog takes the next keys.
TEST_F(XKeyboardTest, OwnerDialogGetsTheFocusBackWhenItsBoxCloses) {
  KeyDialog dialog(appWindow.get());
  dialog.askFirst = true;
  dialog.afterNo = [&] { Press(dialog, {"z", "Return"}); };
  user.Then([&](ModalView&) { Press(dialog, {"Escape"}); }).Then([&](ModalView& view) {
    Press(view.GetWindow(), {"Escape"});
  });
  EXPECT_EQ(dialog.Execute(), 1);
  EXPECT_STREQ(dialog.edit.GETTEXT().GetStr(), "z");
  EXPECT_TRUE(user.Done());
}

// A dialog ends and its handler opens another one at once over the window
// below both, while a dialog of that window stays open (a warning ending
// into a notice): the new one takes the focus and the keys.
TEST_F(XKeyboardTest, WindowOpenedAsAnotherEndsTakesTheFocus) {
  KeyDialog below(appWindow.get());
  short warningResult = -1, noticeResult = -1;
  user.Then([&](ModalView&) {
        NoCancelDialog warning(&below);
        warningResult = warning.Execute();
        NoCancelDialog notice(appWindow.get());
        noticeResult = notice.Execute();
        below.ENDDIALOG(3);
      })
      .Then([&](ModalView& view) { Press(view.GetWindow(), {"Return"}); })
      .Then([&](ModalView& view) { Press(view.GetWindow(), {"Return"}); });
  EXPECT_EQ(below.Execute(), 3);
  EXPECT_EQ(warningResult, 20);
  EXPECT_EQ(noticeResult, 20);
}

}  // namespace
