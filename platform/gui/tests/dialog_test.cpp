// Dialogs from resources: controls, texts, geometry, the modal loop,
// ENDDIALOG, the system menu and the keyboard.
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QWidget>
#include <QWindow>
#include <functional>

#include "platform/gui/session.h"
#include "platform/gui/tests/gui_fixture.h"
#include "platform/gui/tests/test_dialogs.h"
#include "platform/gui/tests/test_resources.h"
#include "platform/gui/units.h"

namespace {

class BareDialog : public ModalDialog {
 public:
  // The controls can share the id 1 because each is of another class. The context is popped in the
  // body, which runs after the base and the members are built, so it is still there while the
  // controls look up their ids.
  explicit BareDialog(Window* parent)
      : ModalDialog(parent, ResId(kBareDialog)),
        text(this, ResId(1)),
        control(this, ResId(1)),
        cancel(this, ResId(1)) {
    RESMGR::POPCONTEXT();
  }
  FixedText text;
  Control control;
  CancelButton cancel;
};

using DialogTest = GuiTest;

TEST_F(DialogTest, ControlsCarryTheirResourceTextsAndTheLibraryButtonTexts) {
  FullDialog dialog(appWindow.get());
  EXPECT_STREQ(dialog.GETTEXT().GetStr(), "Full dialog");
  EXPECT_STREQ(dialog.text.GETTEXT().GetStr(), "Hello to the test dialog\nsecond line");
  EXPECT_STREQ(dialog.edit.GETTEXT().GetStr(), "");
  EXPECT_STREQ(dialog.check.GETTEXT().GetStr(), "Check me");
  EXPECT_STREQ(dialog.ok.GETTEXT().GetStr(), "OK");
  EXPECT_STREQ(dialog.cancel.GETTEXT().GetStr(), "Cancel");
  EXPECT_STREQ(dialog.push.GETTEXT().GetStr(), "Push & go");
  EXPECT_STREQ(dialog.group.GETTEXT().GetStr(), "Heading");
  EXPECT_FALSE(dialog.check.ISCHECKED());
  EXPECT_TRUE(dialog.ok.ISDEFAULTBUTTON());
  EXPECT_FALSE(dialog.cancel.ISDEFAULTBUTTON());
  EXPECT_FALSE(dialog.ISVISIBLE());  // built hidden
}

TEST_F(DialogTest, PlacesAndSizesFollowTheApplicationFontUnits) {
  // The expected pixels are computed from the font in use, so the test does not depend on one
  // screen or face. A horizontal unit is a quarter of the character width, a vertical one an
  // eighth of its height: with characters of 8 x 15 pixels, 200 x 100 units give 400 x 188, the
  // height rounded up from 187.5.
  const QFontMetrics metrics(session::DialogFont());
  const long cw = metrics.horizontalAdvance('x') + 2, ch = metrics.height() + 1;
  auto px = [&](long v) { return UnitsToPixels(v, cw, 4); };
  auto py = [&](long v) { return UnitsToPixels(v, ch, 8); };
  FullDialog dialog(appWindow.get());
  EXPECT_EQ(dialog.GETSIZEPIXEL(), Size(px(200), py(100)));
  EXPECT_EQ(dialog.Widget()->pos(), QPoint(px(10), py(20)));
  EXPECT_EQ(dialog.edit.Widget()->geometry(), QRect(px(8), py(30), px(100), py(12)));
  EXPECT_EQ(dialog.push.GETSIZEPIXEL(), Size(px(40), py(12)));
  // This position is in pixels already and must not be scaled as the resource's units are.
  dialog.CHANGEPOSPIXEL(Point(33, 44));
  EXPECT_EQ(dialog.Widget()->pos(), QPoint(33, 44));
}

TEST_F(DialogTest, BorderedControlPaintsInsideItsFrame) {
  BareDialog dialog(appWindow.get());
  const Size outer = dialog.control.GETSIZEPIXEL();
  // The frame takes one pixel on each side, hence 2 off the width and the height.
  EXPECT_EQ(dialog.control.GETOUTPUTSIZEPIXEL(), Size(outer.Width() - 2, outer.Height() - 2));
  EXPECT_STREQ(dialog.control.GETTEXT().GetStr(), "Control");
  EXPECT_STREQ(dialog.cancel.GETTEXT().GetStr(), "Stop");
}

TEST_F(DialogTest, ExecuteShowsTheDialogFocusesTheFirstTabStopAndReturnsTheOkResult) {
  FullDialog dialog(appWindow.get());
  // Queued before Execute, which does not return until the dialog ends: the step runs inside the
  // modal loop and has to end the dialog itself.
  user.Then([&](ModalView& view) {
    EXPECT_EQ(view.ResourceType(), RSC_MODALDIALOG);
    EXPECT_EQ(view.ResourceId(), kFullDialog);
    EXPECT_EQ(view.Title(), "Full dialog");
    EXPECT_TRUE(dialog.ISVISIBLE());
    const std::vector<SeamControl> controls = view.Controls();
    ASSERT_EQ(controls.size(), 7u);
    EXPECT_EQ(controls[1].type, RSC_EDIT);
    EXPECT_TRUE(controls[1].focused);
    EXPECT_TRUE(view.Click(RSC_OKBUTTON, 1));
  });
  EXPECT_EQ(dialog.Execute(), 1);
  EXPECT_FALSE(dialog.ISVISIBLE());
  // Without this, a step that was never run would take its checks with it unnoticed.
  EXPECT_TRUE(user.Done());
}

// Runs the checks inside the dialog's loop; a check that stops them early
// ends the dialog with -1 instead of leaving it open.
void CheckThenEnd(ModalDialog& dialog, const std::function<void()>& checks) {
  // A failed ASSERT returns from the function it stands in, here the checks, so control still
  // comes back to the next line.
  checks();
  // A dialog the checks have already ended is left alone: the last end value counts, so -1 would
  // replace the real result.
  if (dialog.ISVISIBLE()) dialog.ENDDIALOG(-1);
}

TEST_F(DialogTest, DialogOpensWithTheFocusWhereItsConstructorPutIt) {
  PlacedFocusDialog dialog(appWindow.get());
  user.Then([&](ModalView& view) {
    CheckThenEnd(dialog, [&] {
      const std::vector<SeamControl> controls = view.Controls();
      ASSERT_EQ(controls.size(), 2u);
      EXPECT_FALSE(controls[0].focused);  // OK, the first tab stop
      EXPECT_TRUE(controls[1].focused);
      // QApplication::focusWidget() is about the active window, and the window system activates a
      // window some time after it is shown. The focused flags above need no such wait.
      ASSERT_TRUE(WaitUntilActive(dialog));
      EXPECT_EQ(QApplication::focusWidget(), dialog.other.Widget());
      view.Click(RSC_OKBUTTON, 1);
    });
  });
  EXPECT_EQ(dialog.Execute(), 1);
}

// As the components dialog does after a nested dialog has closed, and from
// its Activate.
TEST_F(DialogTest, FocusGrabbedInARunningDialogMovesAtOnce) {
  PlacedFocusDialog dialog(appWindow.get());
  user.Then([&](ModalView& view) {
    CheckThenEnd(dialog, [&] {
      ASSERT_TRUE(WaitUntilActive(dialog));
      dialog.ok.GRABFOCUS();
      EXPECT_EQ(QApplication::focusWidget(), dialog.ok.Widget());

      InfoBox box(&dialog, String("nested"));
      // Queued from within the outer step for the loop that box.Execute() starts. Enter ends the
      // box, Execute returns, and the outer step goes on here with its own dialog still open.
      user.Then([](ModalView& boxView) { boxView.PressEnter(); });
      box.Execute();
      dialog.other.GRABFOCUS();
      EXPECT_TRUE(view.Controls()[1].focused);
      ASSERT_TRUE(WaitUntilActive(dialog));
      EXPECT_EQ(QApplication::focusWidget(), dialog.other.Widget());

      dialog.focusOkOnActivate = true;
      // Read before the second box opens, so the activation caused by its closing is counted. The
      // check asks for more, not for exactly one more.
      const int activations = dialog.activations;
      InfoBox second(&dialog, String("nested again"));
      user.Then([](ModalView& boxView) { boxView.PressEnter(); });
      second.Execute();
      ASSERT_TRUE(WaitUntilActive(dialog));
      EXPECT_GT(dialog.activations, activations);
      EXPECT_EQ(QApplication::focusWidget(), dialog.ok.Widget());
      view.PressEnter();  // the default button, wherever the focus is
    });
  });
  // OK has the focus but would end the dialog with 1; 20 shows that Enter went to the default
  // button instead.
  EXPECT_EQ(dialog.Execute(), 20);
}

TEST_F(DialogTest, ButtonsWithoutLinksEndTheDialog) {
  struct Case {
    unsigned short type;
    short result;
  };
  for (const Case c : {Case{RSC_OKBUTTON, 1}, Case{RSC_CANCELBUTTON, 0}}) {
    // Built anew for each case, as the click ends the dialog.
    FullDialog dialog(appWindow.get());
    user.Then([&](ModalView& view) {
      view.Click(RSC_PUSHBUTTON, 1);  // no link: nothing happens
      EXPECT_TRUE(dialog.ISVISIBLE());
      view.Click(c.type, 1);
    });
    EXPECT_EQ(dialog.Execute(), c.result) << c.type;
  }
}

TEST_F(DialogTest, TheLastEndValueCountsOnceTheHandlerHasReturned) {
  FullDialog dialog(appWindow.get());
  dialog.push.CHANGECLICKHDL(Link(&dialog, &FullDialog::EndTwiceHdl));
  user.Then([](ModalView& view) { view.Click(RSC_PUSHBUTTON, 1); });
  EXPECT_EQ(dialog.Execute(), 7);
  // Both entries are there, so ENDDIALOG does not leave the handler: it notes the value, the
  // second call replaces it, and the dialog ends after the handler's return.
  EXPECT_EQ(dialog.log, (std::vector<std::string>{"after first end", "after second end"}));
}

TEST_F(DialogTest, EndValuesAreSixteenBit) {
  FullDialog dialog(appWindow.get());
  // Ended before it runs, the dialog returns from Execute without any user step. Only the low 16
  // bits stay: 0x12345 becomes 0x2345.
  dialog.ENDDIALOG(0x12345);
  EXPECT_EQ(dialog.Execute(), 0x2345);
}

TEST_F(DialogTest, TypedTextReachesTheEditField) {
  FullDialog dialog(appWindow.get());
  user.Then([](ModalView& view) {
    EXPECT_TRUE(view.Type(1, "C:\\QUB13"));
    view.PressEnter();
  });
  EXPECT_EQ(dialog.Execute(), 1);
  EXPECT_STREQ(dialog.edit.GETTEXT().GetStr(), "C:\\QUB13");
}

TEST_F(DialogTest, CheckBoxTogglesBeforeItsLinkAndCheckRunsNoLink) {
  FullDialog dialog(appWindow.get());
  dialog.check.CHANGECLICKHDL(Link(&dialog, &FullDialog::CheckHdl));
  dialog.check.CHECK(TRUE);
  EXPECT_TRUE(dialog.check.ISCHECKED());
  EXPECT_TRUE(dialog.log.empty());
  user.Then([](ModalView& view) {
    view.Click(RSC_CHECKBOX, 1);
    view.Click(RSC_CHECKBOX, 1);
    view.Click(RSC_OKBUTTON, 1);
  });
  dialog.Execute();
  // CHECK(TRUE) left the box checked, so the first click unchecks it. If the link ran before the
  // toggle, the two entries would come the other way round.
  EXPECT_EQ(dialog.log, (std::vector<std::string>{"unchecked", "checked"}));
}

// The group box comes last in the resource, round the text, the field and
// the check box; it lies behind them all the same: clicks where they are
// reach them, and its fill does not tint them.
TEST_F(DialogTest, GroupBoxLiesBehindTheControlsItSurrounds) {
  FullDialog dialog(appWindow.get());
  dialog.check.CHANGECLICKHDL(Link(&dialog, &FullDialog::CheckHdl));
  dialog.edit.SETTEXT(String("C:\\QUB13"));
  auto* edit = qobject_cast<QLineEdit*>(dialog.edit.Widget());
  ASSERT_TRUE(edit);
  user.Then([&](ModalView&) {
    const QRect check = dialog.check.Widget()->geometry(), field = edit->geometry();
    // Clicks as the window system delivers them, at places in the dialog.
    QWindow* window = dialog.Widget()->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {},
                      QPoint(check.left() + check.width() / 4, check.center().y()));
    EXPECT_TRUE(dialog.check.Widget()->hasFocus());
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(field.left() + 3, field.center().y()));
    EXPECT_TRUE(edit->hasFocus());
    // The click 3 pixels from the left edge puts the cursor before the first character of the
    // text.
    EXPECT_EQ(edit->cursorPosition(), 0);
    const QImage image = RenderWindow(dialog);
    // A pixel near the field's right end, away from the short text, shows the bare background; a
    // group box painted over the field would change its colour.
    EXPECT_EQ(image.pixel(field.right() - 4, field.center().y()),
              edit->palette().color(QPalette::Base).rgb());
    dialog.ENDDIALOG(1);
  });
  dialog.Execute();
  EXPECT_EQ(dialog.log, std::vector<std::string>{"checked"});
}

TEST_F(DialogTest, SystemMenuCloseEndsWithZero) {
  FullDialog dialog(appWindow.get());
  // PushHdl logs and leaves the dialog open, so a click on OK could not end it.
  dialog.ok.CHANGECLICKHDL(Link(&dialog, &FullDialog::PushHdl));
  user.Then([](ModalView& view) { view.CloseBySystemMenu(); });
  EXPECT_EQ(dialog.Execute(), 0);
}

TEST_F(DialogTest, DialogWithoutTitleBarCannotBeClosedFromTheSystemMenu) {
  BareDialog dialog(appWindow.get());
  user.Then([&](ModalView& view) {
    view.CloseBySystemMenu();
    EXPECT_TRUE(dialog.ISVISIBLE());
    view.PressEscape();  // its Cancel button
  });
  EXPECT_EQ(dialog.Execute(), 0);
}

TEST_F(DialogTest, AltF4IsTheSystemMenusClose) {
  FullDialog dialog(appWindow.get());
  dialog.ok.CHANGECLICKHDL(Link(&dialog, &FullDialog::PushHdl));
  user.Then([&](ModalView&) {
    PressAltF4(dialog);
    // A dialog left open would keep Execute from returning, so the failure is recorded and the
    // dialog ended by hand.
    if (dialog.ISVISIBLE()) {
      ADD_FAILURE() << "Alt+F4 left the dialog open";
      dialog.ENDDIALOG(-1);
    }
  });
  EXPECT_EQ(dialog.Execute(), 0);
  // An entry here would mean that the key had clicked OK.
  EXPECT_TRUE(dialog.log.empty());

  BareDialog bare(appWindow.get());  // no title bar, no system menu
  user.Then([&](ModalView& view) {
    PressAltF4(bare);
    EXPECT_TRUE(bare.ISVISIBLE());
    view.PressEscape();
  });
  EXPECT_EQ(bare.Execute(), 0);
  EXPECT_TRUE(user.Done());
}

TEST_F(DialogTest, EnterClicksTheDefaultButtonWhereverTheFocusIs) {
  NoCancelDialog dialog(appWindow.get());
  user.Then([&](ModalView& view) {
    dialog.ok.GRABFOCUS();
    view.PressEnter();
  });
  // OK has the focus and would give 1, so 20 comes from the default button.
  EXPECT_EQ(dialog.Execute(), 20);
}

TEST_F(DialogTest, EscClicksTheCancelButtonSoItsHandlerRuns) {
  FullDialog dialog(appWindow.get());
  dialog.cancel.CHANGECLICKHDL(Link(&dialog, &FullDialog::PushHdl));
  user.Then([&](ModalView& view) {
    view.PressEscape();
    EXPECT_EQ(dialog.log, std::vector<std::string>{"push"});
    // A linked handler takes the place of the button's own ending: the click is logged and the
    // dialog stays until something ends it. Without a link the same button ends it with 0.
    EXPECT_TRUE(dialog.ISVISIBLE());
    view.Click(RSC_OKBUTTON, 1);
  });
  EXPECT_EQ(dialog.Execute(), 1);
}

TEST_F(DialogTest, EscIsIgnoredWithoutCancelButton) {
  NoCancelDialog dialog(appWindow.get());
  user.Then([&](ModalView& view) {
    view.PressEscape();
    EXPECT_TRUE(dialog.ISVISIBLE());
    view.Click(RSC_OKBUTTON, 1);
  });
  EXPECT_EQ(dialog.Execute(), 1);
}

TEST_F(DialogTest, TabVisitsTheTabStopsInResourceOrder) {
  FullDialog dialog(appWindow.get());
  user.Then([&](ModalView& view) {
    QWidget* window = dialog.Widget();
    // Asks the window for its focus child, which it keeps even while it is not active, so no wait
    // for activation is needed.
    std::vector<QWidget*> visited{window->focusWidget()};
    // Five steps from the edit field pass the check box, OK, Cancel and the push button and wrap
    // round to the field. The text and the group box are no tab stops.
    for (int i = 0; i < 5; ++i) {
      view.PressKey(Qt::Key_Tab);
      visited.push_back(window->focusWidget());
    }
    EXPECT_EQ(visited, (std::vector<QWidget*>{dialog.edit.Widget(), dialog.check.Widget(),
                                              dialog.ok.Widget(), dialog.cancel.Widget(),
                                              dialog.push.Widget(), dialog.edit.Widget()}));
    // Backwards from the first stop wraps to the last one.
    view.PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(window->focusWidget(), dialog.push.Widget());
    view.Click(RSC_OKBUTTON, 1);
  });
  dialog.Execute();
}

TEST_F(DialogTest, DisabledButtonCannotBeClicked) {
  FullDialog dialog(appWindow.get());
  dialog.ok.DISABLE();
  user.Then([&](ModalView& view) {
    // Enter goes to OK, the default button, and has no effect while it is disabled; the same key
    // ends the dialog once it is enabled again.
    view.PressEnter();
    EXPECT_TRUE(dialog.ISVISIBLE());
    dialog.ok.ENABLE();
    view.PressEnter();
  });
  EXPECT_EQ(dialog.Execute(), 1);
}

}  // namespace
