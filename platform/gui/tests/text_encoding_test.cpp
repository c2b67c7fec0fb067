// Texts pass between the library's strings and Qt as UTF-8, the host's
// encoding: non-ASCII letters show as themselves and come back unchanged.
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "platform/gui/qtconvert.h"
#include "platform/gui/tests/gui_fixture.h"
#include "platform/gui/tests/test_resources.h"

namespace {

// "C:\Mueller\QUB13" with a u-umlaut: 16 bytes, 15 letters.
const char kPath[] = "C:\\M\303\274ller\\QUB13";
// "D:\Lodz" with the Polish letters beyond Latin-1.
const char kTyped[] = "D:\\\305\201\303\263d\305\272";
// A caption with an en dash.
const char kCaption[] = "QUB V1.3 Installation \342\200\223 M\303\274ller";

// Its members follow the order of the control table; a test below expects the edit field at index
// 1 of the dialog's controls.
class TextsDialog : public ModalDialog {
 public:
  explicit TextsDialog(Window* parent)
      : ModalDialog(parent, ResId(kTextsDialog)),
        text(this, ResId(1)),
        edit(this, ResId(1)),
        ok(this, ResId(1)) {
    // Runs after the member initialisers, when every control has been built from its record.
    RESMGR::POPCONTEXT();
  }
  FixedText text;
  Edit edit;
  OKButton ok;
};

// This and the next two helpers read the Qt widget directly, so that a test sees what is shown and
// not what GETTEXT reports. Each needs a window whose widget has the type it casts to.
QString Label(const Window& window) { return qobject_cast<QLabel*>(window.Widget())->text(); }
QString ButtonText(const Window& window) {
  return qobject_cast<QPushButton*>(window.Widget())->text();
}
QLineEdit* LineEdit(const Window& window) { return qobject_cast<QLineEdit*>(window.Widget()); }

using TextEncodingTest = GuiTest;

// Checks both ways for each text: Qt must hold the decoded letters, and GETTEXT must give back the
// very bytes of the resource.
TEST_F(TextEncodingTest, ResourceTextsShowAsTheirLetters) {
  TextsDialog dialog(appWindow.get());
  EXPECT_EQ(dialog.Widget()->windowTitle(), QString::fromUtf8(kTextsTitle));
  EXPECT_EQ(Label(dialog.text), QString::fromUtf8(kTextsFixedText));
  EXPECT_EQ(ButtonText(dialog.ok), QString::fromUtf8(kTextsButton));
  EXPECT_STREQ(dialog.GETTEXT().GetStr(), kTextsTitle);
  EXPECT_STREQ(dialog.text.GETTEXT().GetStr(), kTextsFixedText);
  EXPECT_STREQ(dialog.ok.GETTEXT().GetStr(), kTextsButton);
}

TEST_F(TextEncodingTest, TextsSetOnWindowsAndControlsShowAndComeBackUnchanged) {
  TextsDialog dialog(appWindow.get());
  const QString shown = QString::fromUtf8(kPath);
  // Checks the expected value itself: read byte by byte instead of as UTF-8, the path would have
  // 16 letters.
  ASSERT_EQ(shown.size(), 15);
  const struct {
    const char* name;
    Window* window;
    // A function rather than a value, because it has to read the widget after SETTEXT has run.
    std::function<QString()> shows;
  } cases[] = {
      {"window title", appWindow.get(), [&] { return appWindow->Widget()->windowTitle(); }},
      {"dialog title", &dialog, [&] { return dialog.Widget()->windowTitle(); }},
      {"fixed text", &dialog.text, [&] { return Label(dialog.text); }},
      {"edit field", &dialog.edit, [&] { return LineEdit(dialog.edit)->text(); }},
      {"button", &dialog.ok, [&] { return ButtonText(dialog.ok); }},
  };
  for (const auto& c : cases) {
    c.window->SETTEXT(String(kPath));
    EXPECT_EQ(c.shows(), shown) << c.name;
    EXPECT_STREQ(c.window->GETTEXT().GetStr(), kPath) << c.name;
  }
}

// What the user types comes back as UTF-8; through the test seam as well.
TEST_F(TextEncodingTest, TypedPathRoundTripsThroughTheEditField) {
  TextsDialog dialog(appWindow.get());
  // Queued before Execute, which does not return until the dialog has ended; the steps run while
  // it is open.
  user.Then([&](ModalView& view) {
    EXPECT_EQ(view.Title(), kTextsTitle);
    QLineEdit* edit = LineEdit(dialog.edit);
    // One key event per QChar works because every letter of kTyped fits in a single UTF-16 unit.
    // The letter travels as the event's text, so no key code is needed for it.
    for (const QChar letter : QString::fromUtf8(kTyped))
      QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    EXPECT_STREQ(dialog.edit.GETTEXT().GetStr(), kTyped);
    // Type replaces the contents, so the field then holds kPath alone and not kTyped followed by
    // it.
    EXPECT_TRUE(view.Type(1, kPath));
    EXPECT_EQ(edit->text(), QString::fromUtf8(kPath));
    EXPECT_EQ(view.Controls()[1].text, kPath);
    view.PressEnter();
  });
  // Enter presses OK, which ends the dialog with 1; the edit field can still be read afterwards.
  EXPECT_EQ(dialog.Execute(), 1);
  EXPECT_STREQ(dialog.edit.GETTEXT().GetStr(), kPath);
}

TEST_F(TextEncodingTest, MessageBoxTextAndCaption) {
  // The box is given a text but no caption, and is expected to show the title of its parent
  // window. The title is therefore set before the box is built.
  appWindow->SETTEXT(String(kCaption));
  InfoBox box(appWindow.get(), String(kPath));
  user.Then([](ModalView& view) {
    auto* qbox = qobject_cast<QMessageBox*>(view.GetWindow().Widget());
    EXPECT_EQ(qbox->text(), QString::fromUtf8(kPath));
    EXPECT_EQ(qbox->windowTitle(), QString::fromUtf8(kCaption));
    EXPECT_EQ(view.Text(), kPath);
    EXPECT_EQ(view.Title(), kCaption);
    view.PressEnter();
  });
  EXPECT_EQ(box.Execute(), RET_OK);
}

TEST_F(TextEncodingTest, DrawnTextIsMeasuredByItsLetters) {
  const QFontMetrics metrics(ToQFont(appWindow->GETFONT()));
  // The width must be that of the 15 letters, as Qt measures them in the same font, not of the 16
  // bytes.
  EXPECT_EQ(appWindow->GETTEXTSIZE(String(kPath)).Width(),
            metrics.horizontalAdvance(QString::fromUtf8(kPath)));
}

// A text longer than a String holds is cut before the letter that does not
// fit whole, never inside it.
TEST_F(TextEncodingTest, OverlongTextIsCutAtALetter) {
  const QString uUmlaut = QString::fromUtf8("\303\274");
  // One byte short of the limit: the two-byte umlaut would end one byte past it, so it must be
  // dropped whole, leaving STRING_MAXLEN - 1 bytes. A cut inside it would give a full-length
  // string ending in half a letter.
  const QString head(STRING_MAXLEN - 1, QLatin1Char('a'));
  const String cut = FromQString(head + uUmlaut + uUmlaut);
  EXPECT_EQ(cut.Len(), STRING_MAXLEN - 1);
  EXPECT_EQ(ToQString(cut), head);
  // The counterpart: STRING_MAXLEN - 2 bytes and the two of the umlaut fill the string exactly, so
  // nothing is cut.
  const String fits = FromQString(QString(STRING_MAXLEN - 2, QLatin1Char('a')) + uUmlaut);
  EXPECT_EQ(fits.Len(), STRING_MAXLEN);
}

}  // namespace
