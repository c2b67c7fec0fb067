// The modeless dialog: shown without a loop of its own, kept live by the
// caller's RESCHEDULE, usable while its owner is disabled.
#include <QAbstractButton>

#include "platform/gui/tests/gui_fixture.h"
#include "platform/gui/tests/test_resources.h"

namespace {

class StatusDialog : public ModelessDialog {
 public:
  explicit StatusDialog(Window* parent)
      : ModelessDialog(parent, ResId(kModeless)), name(this, ResId(1)), cancel(this, ResId(1)) {
    RESMGR::POPCONTEXT();
    cancel.CHANGECLICKHDL(Link(this, &StatusDialog::CancelHdl));
  }
  void CancelHdl(Button*) { ++cancels; }
  FixedText name;
  CancelButton cancel;
  int cancels = 0;
};

using ModelessTest = GuiTest;

TEST_F(ModelessTest, ClicksReachItThroughRescheduleWhileItsOwnerIsDisabled) {
  appWindow->SHOW();
  StatusDialog dialog(appWindow.get());
  EXPECT_STREQ(dialog.cancel.GETTEXT().GetStr(), "Abbruch");
  dialog.name.SETTEXT(String("Copying"));
  dialog.SHOW();
  dialog.UPDATE();
  appWindow->DISABLE();
  EXPECT_TRUE(dialog.ISVISIBLE());
  EXPECT_TRUE(dialog.cancel.Widget()->isEnabled());
  // A click waits in the queue until the caller dispatches it.
  QMetaObject::invokeMethod(qobject_cast<QAbstractButton*>(dialog.cancel.Widget()), "click",
                            Qt::QueuedConnection);
  EXPECT_EQ(dialog.cancels, 0);
  app.RESCHEDULE();
  EXPECT_EQ(dialog.cancels, 1);
  EXPECT_TRUE(dialog.ISVISIBLE());  // the click leaves it open
  // A box it opens meanwhile works too.
  InfoBox box(appWindow.get(), String("meanwhile"));
  user.Then([](ModalView& view) { view.PressEnter(); });
  EXPECT_EQ(box.Execute(), RET_OK);
  appWindow->ENABLE();
  EXPECT_TRUE(appWindow->ISENABLED());
}

TEST_F(ModelessTest, HiddenButtonStaysHiddenWhenTheDialogShows) {
  StatusDialog dialog(appWindow.get());
  dialog.cancel.HIDE();
  dialog.SHOW();
  EXPECT_FALSE(dialog.cancel.ISVISIBLE());
  EXPECT_TRUE(dialog.name.ISVISIBLE());
}

}  // namespace
