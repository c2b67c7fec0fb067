// The welcome dialog with the cancel rule, the cancelled notice and the
// error notice: how each ends, what each shows and where it opens.
#include "setup/dialogs/simpledlg.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/gui.h"
#include "platform/gui/tests/scripted_user.h"
#include "platform/gui/testseam.h"
#include "res.h"
#include "tests/support/case_name.h"

namespace {

// The place the dialogs take: centred across the screen, three quarters of
// the free height above.
QPoint StandardPlace(const Window& dialog) {
  const Size screen = SYSTEM::GETSCREENSIZEPIXEL();
  const Size own = dialog.GETSIZEPIXEL();
  // The division comes before the multiplication and drops its remainder. A free height of 282
  // gives 282 / 4 = 70 and then 210, while 282 * 3 / 4 would give 211, so the order must match
  // that of the dialogs.
  return QPoint(static_cast<int>((screen.Width() - own.Width()) / 2),
                static_cast<int>((screen.Height() - own.Height()) / 4 * 3));
}

void Answer(ModalView& view, short result) {
  // A mismatch is only recorded, so the click below still follows and a wrong box does not keep
  // the test waiting.
  EXPECT_EQ(view.ResourceId(), QB_REALLYEXIT);
  view.ClickResult(result);
}

struct WelcomeCase {
  const char* name;
  // One step for each modal window, in the order in which they open: the first acts on the welcome
  // dialog, a second one on the question it raises.
  std::vector<ScriptedUser::Step> steps;
  // 1 when the installation goes on, 0 when the user leaves.
  short result;
};

const std::vector<WelcomeCase>& WelcomeCases() {
  static const std::vector<WelcomeCase> cases = {
      {"InstallNow", {[](ModalView& v) { v.Click(RSC_OKBUTTON, 1); }}, 1},
      {"EnterPressesInstallNow", {[](ModalView& v) { v.PressEnter(); }}, 1},
      {"ExitConfirmed",
       {[](ModalView& v) { v.Click(RSC_CANCELBUTTON, 1); },
        [](ModalView& v) { Answer(v, RET_YES); }},
       0},
      {"EscapeAsksTooAndIsConfirmed",
       {[](ModalView& v) { v.PressEscape(); }, [](ModalView& v) { Answer(v, RET_YES); }},
       0},
      // No leaves the dialog open as it was.
      {"ExitAnsweredNo",
       {[](ModalView& v) {
          // This click opens the question, and the second step answers it while the first is still
          // inside the click. Afterwards the dialog must still be open, or the following click on
          // the OK button could not end it with 1.
          v.Click(RSC_CANCELBUTTON, 1);
          v.Click(RSC_OKBUTTON, 1);
        },
        [](ModalView& v) { Answer(v, RET_NO); }},
       1},
      {"ClosedBySystemMenuWithoutAQuestion", {[](ModalView& v) { v.CloseBySystemMenu(); }}, 0},
  };
  return cases;
}

class WelcomeEnds : public testing::TestWithParam<WelcomeCase> {};

TEST_P(WelcomeEnds, WithItsResult) {
  WelcomeDialog dialog(nullptr);
  ScriptedUser user;
  // All steps are queued before Execute, which does not return until they have closed the dialog.
  for (const ScriptedUser::Step& s : GetParam().steps) user.Then(s);
  EXPECT_EQ(dialog.Execute(), GetParam().result);
  // Fails when a step is left over, which means that an expected question never appeared.
  EXPECT_TRUE(user.Done());
}

INSTANTIATE_TEST_SUITE_P(SimpleDialogs, WelcomeEnds, testing::ValuesIn(WelcomeCases()), CaseName());

TEST(SimpleDialogs, WelcomeOpensInItsPlaceWithInstallNowFocused) {
  WelcomeDialog dialog(nullptr);
  ScriptedUser user;
  user.Then([&](ModalView& view) {
    EXPECT_EQ(view.Title(), "QUB V1.3 Setup");
    const std::optional<SeamControl> install = view.FindControl(RSC_OKBUTTON, 1);
    ASSERT_TRUE(install);
    EXPECT_EQ(install->text, "install now");
    // The focus has to be on the default button from the start, so that Enter or Space works
    // without the mouse.
    EXPECT_TRUE(install->focused);
    // Read while the dialog is open, as it is placed only when it is executed.
    EXPECT_EQ(dialog.Widget()->pos(), StandardPlace(dialog));
    view.Click(RSC_OKBUTTON, 1);
  });
  dialog.Execute();
}

// Tab and Shift+Tab move between the two buttons; Enter still presses the
// default button.
TEST(SimpleDialogs, WelcomeTabMovesBetweenItsButtons) {
  WelcomeDialog dialog(nullptr);
  ScriptedUser user;
  user.Then([&](ModalView& view) {
    // The focus starts on the OK button, so a single Tab is enough to reach the Cancel button.
    view.PressKey(Qt::Key_Tab);
    EXPECT_TRUE(view.FindControl(RSC_CANCELBUTTON, 1).value().focused);
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, together with the Shift modifier.
    view.PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(view.FindControl(RSC_OKBUTTON, 1).value().focused);
    // Enter after the round trip must give 1 as it does without any Tab, which shows that moving
    // the focus has not changed the default.
    view.PressEnter();
  });
  EXPECT_EQ(dialog.Execute(), 1);
}

TEST(SimpleDialogs, CancelledNoticeEndsWithOneByItsOkButton) {
  UserExitDialog dialog(nullptr);
  ScriptedUser user;
  user.Then([&](ModalView& view) {
    EXPECT_EQ(view.Title(), "QUB V1.3 installation");
    const std::optional<SeamControl> text = view.FindControl(RSC_FIXEDTEXT, 1);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "Installation CANCELED. QUB has NOT been installed on your system.");
    EXPECT_EQ(dialog.Widget()->pos(), StandardPlace(dialog));
    // Enter is enough because the OK button is the notice's only button and has the default style.
    view.PressEnter();
  });
  EXPECT_EQ(dialog.Execute(), 1);
}

TEST(SimpleDialogs, ErrorNoticeShowsItsDescription) {
  ErrorExitDialog dialog(nullptr, "A:\\qubsetup.inf");
  ScriptedUser user;
  user.Then([&](ModalView& view) {
    EXPECT_EQ(view.Title(), "QUB V1.3 installation");
    const std::optional<SeamControl> description = view.FindControl(RSC_FIXEDTEXT, 3);
    ASSERT_TRUE(description);
    // In the resource this text is empty, so what it shows must come from the constructor's
    // argument.
    EXPECT_EQ(description->text, "A:\\qubsetup.inf");
    // The heading keeps its text from the resource; the description must not overwrite it.
    EXPECT_EQ(view.FindControl(RSC_FIXEDTEXT, 1).value().text, "ERROR occured");
    EXPECT_EQ(dialog.Widget()->pos(), StandardPlace(dialog));
    view.Click(RSC_OKBUTTON, 1);
  });
  EXPECT_EQ(dialog.Execute(), 1);
}

TEST(SimpleDialogs, NoticesClosedBySystemMenuEndWithZero) {
  // One user serves both dialogs: its first step is used up by the first Execute and its second by
  // the next.
  ScriptedUser user;
  user.Then([](ModalView& view) { view.CloseBySystemMenu(); });
  user.Then([](ModalView& view) { view.CloseBySystemMenu(); });
  UserExitDialog cancelled(nullptr);
  // 0 distinguishes closing by the system menu from the OK button, which gives 1.
  EXPECT_EQ(cancelled.Execute(), 0);
  ErrorExitDialog error(nullptr, "256");
  EXPECT_EQ(error.Execute(), 0);
  EXPECT_TRUE(user.Done());
}

}  // namespace
