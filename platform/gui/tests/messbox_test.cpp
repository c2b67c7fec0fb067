// Message boxes: texts, buttons, results, captions, and a box nested in a
// dialog's handler.
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>

#include "platform/gui/tests/gui_fixture.h"
#include "platform/gui/tests/test_resources.h"

namespace {

using MessBoxTest = GuiTest;

TEST_F(MessBoxTest, BoxesFromResourcesShowTextButtonsAndTheApplicationWindowsTitle) {
  struct Case {
    const char* name;
    // A factory delays construction, so each box is built just before it runs. The loop below
    // takes ownership of the returned pointer.
    std::function<MessBox*()> make;
    std::string text;
    std::vector<short> buttons;
    short defaultButton;
    std::string caption;
  };
  // One resource serves both kinds of box: kInfo gives one text to an InfoBox and another, with
  // yes and no, to a QueryBox. Only the information in kOkCancel has its own caption; the other
  // boxes take the application window's title.
  const Case cases[] = {
      {"info",
       [&] { return new InfoBox(appWindow.get(), ResId(kInfo)); },
       "An information",
       {RET_OK},
       RET_OK,
       "Test Application"},
      {"yes/no",
       [&] { return new QueryBox(appWindow.get(), ResId(kInfo)); },
       "Do you really want to?",
       {RET_YES, RET_NO},
       RET_YES,
       "Test Application"},
      {"ok/cancel",
       [&] { return new QueryBox(appWindow.get(), ResId(kOkCancel)); },
       "Create it?",
       {RET_OK, RET_CANCEL},
       RET_OK,
       "Test Application"},
      {"own caption",
       [&] { return new InfoBox(appWindow.get(), ResId(kOkCancel)); },
       "Titled",
       {RET_OK},
       RET_OK,
       "Own caption"},
      {"from a text",
       [&] { return new InfoBox(appWindow.get(), String("Line one\n\nLine two")); },
       "Line one\n\nLine two",
       {RET_OK},
       RET_OK,
       "Test Application"},
  };
  for (const Case& c : cases) {
    std::unique_ptr<MessBox> box(c.make());
    // Capturing c by reference is enough, because the step is used up by Execute in the same pass
    // of the loop.
    user.Then([&](ModalView& view) {
      EXPECT_TRUE(view.IsMessBox());
      EXPECT_EQ(view.Text(), c.text);
      EXPECT_EQ(view.Buttons(), c.buttons);
      EXPECT_EQ(view.DefaultButton(), c.defaultButton);
      EXPECT_EQ(view.Title(), c.caption);
      // Enter picks the default button, so the result of Execute has to equal defaultButton and
      // confirms the view's answer a second time.
      view.PressEnter();
    });
    EXPECT_EQ(box->Execute(), c.defaultButton) << c.name;
  }
}

TEST_F(MessBoxTest, ExecuteReturnsTheButtonThatClosedTheBox) {
  struct Case {
    unsigned short id;
    bool query;
    std::function<void(ModalView&)> act;
    short result;
  };
  // Leaving a box without a button gives its declining result: Escape means RET_NO in a yes/no
  // box, while the system menu and Alt+F4 mean RET_CANCEL where there is a cancel button.
  const Case cases[] = {
      {kInfo, true, [](ModalView& v) { v.ClickResult(RET_YES); }, RET_YES},
      {kInfo, true, [](ModalView& v) { v.ClickResult(RET_NO); }, RET_NO},
      {kInfo, true, [](ModalView& v) { v.PressEscape(); }, RET_NO},
      {kOkCancel, true, [](ModalView& v) { v.ClickResult(RET_OK); }, RET_OK},
      {kOkCancel, true, [](ModalView& v) { v.ClickResult(RET_CANCEL); }, RET_CANCEL},
      {kOkCancel, true, [](ModalView& v) { v.CloseBySystemMenu(); }, RET_CANCEL},
      {kOkCancel, true,
       [](ModalView& v) {
         PressAltF4(v.GetWindow());
         // The click ends the loop so the test cannot hang, and RET_OK differs from the expected
         // RET_CANCEL.
         if (v.GetWindow().ISVISIBLE()) v.ClickResult(RET_OK);  // left open: the case fails
       },
       RET_CANCEL},
      {kInfo, false, [](ModalView& v) { v.ClickResult(RET_OK); }, RET_OK},
  };
  for (const Case& c : cases) {
    std::unique_ptr<MessBox> box;
    if (c.query)
      box = std::make_unique<QueryBox>(appWindow.get(), ResId(c.id));
    else
      box = std::make_unique<InfoBox>(appWindow.get(), ResId(c.id));
    user.Then(c.act);
    EXPECT_EQ(box->Execute(), c.result);
  }
}

// The text and the buttons are set in the application font, as dialogs are.
TEST_F(MessBoxTest, BoxesUseTheApplicationFont) {
  // The font is changed before the box is built. The checks expect the name Helv to resolve to
  // Liberation Sans and the height 20 to be taken in pixels.
  app.CHANGEAPPFONT(Font(String("Helv"), Size(0, 20)));
  QueryBox box(appWindow.get(), ResId(kOkCancel));
  user.Then([&](ModalView& view) {
    const QList<QWidget*> parts = view.GetWindow().Widget()->findChildren<QWidget*>();
    int texts = 0, buttons = 0;
    for (const QWidget* part : parts) {
      // Labels without text are left out, so that the count below covers only the message itself.
      const bool text =
          qobject_cast<const QLabel*>(part) && !qobject_cast<const QLabel*>(part)->text().isEmpty();
      const bool button = qobject_cast<const QPushButton*>(part);
      if (!text && !button) continue;
      texts += text;
      buttons += button;
      // QFontInfo reports the font really in use after matching, whereas the widget's own font
      // would only repeat what was asked for.
      const QFontInfo font(part->font());
      EXPECT_EQ(font.family().toStdString(), "Liberation Sans") << part->metaObject()->className();
      EXPECT_EQ(font.pixelSize(), 20) << part->metaObject()->className();
    }
    // The counts show that the loop found the message and both buttons; with no matching parts the
    // font checks would have passed without testing anything.
    EXPECT_EQ(texts, 1);
    EXPECT_EQ(buttons, 2);
    view.PressEnter();
  });
  EXPECT_EQ(box.Execute(), RET_OK);
}

class AskingDialog : public ModalDialog {
 public:
  explicit AskingDialog(Window* parent)
      : ModalDialog(parent, ResId(kFullDialog)), cancel(this, ResId(1)) {
    RESMGR::POPCONTEXT();
    // With this handler set, cancelling leaves the decision to CancelHdl, and the dialog stays
    // open until that calls ENDDIALOG.
    cancel.CHANGECLICKHDL(Link(this, &AskingDialog::CancelHdl));
  }
  void CancelHdl(Button*) {
    QueryBox* box = new QueryBox(this, ResId(kInfo));
    // This runs a second modal loop inside the dialog's own, so the handler does not go on until
    // the question is answered.
    const short answer = box->Execute();
    delete box;
    // Counting after the answer lets the test take a count of 1 as proof that the first question
    // has come and gone.
    ++questions;
    if (answer == RET_YES) ENDDIALOG(0);
  }
  void Activate() override { ++activations; }
  CancelButton cancel;
  int questions = 0;
  int activations = 0;
};

TEST_F(MessBoxTest, NestedBoxRunsInsideTheHandlerAndNoKeepsTheDialogOpen) {
  AskingDialog dialog(appWindow.get());
  int activationsBeforeQuestion = 0;
  // The first step belongs to the dialog and spans both questions. Each question starts its own
  // loop while that step is still running and takes the next one: RET_NO for the first, RET_YES
  // for the second. The order of the steps is therefore the order in which the loops start.
  user.Then([&](ModalView& view) {
        // The number is noted before the first question opens, so an increase by the end shows
        // that the dialog was activated again afterwards.
        activationsBeforeQuestion = dialog.activations;
        view.PressEscape();  // runs CancelHdl, which asks
        EXPECT_EQ(dialog.questions, 1);
        EXPECT_TRUE(dialog.ISVISIBLE());
        view.Click(RSC_CANCELBUTTON, 1);
      })
      .Then([](ModalView& view) { view.ClickResult(RET_NO); })
      .Then([](ModalView& view) { view.ClickResult(RET_YES); });
  EXPECT_EQ(dialog.Execute(), 0);
  EXPECT_EQ(dialog.questions, 2);
  EXPECT_EQ(user.seen, (std::vector<unsigned short>{kFullDialog, kInfo, kInfo}));
  // The dialog became active again when the question closed.
  EXPECT_GT(dialog.activations, activationsBeforeQuestion);
}

}  // namespace
