// Every dialog of the installer's resources, built through its generated
// class: its controls in resource order with class, local id, text, style
// and place and size in pixels of the application font.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWidget>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gui/application.h"
#include "platform/gui/qtconvert.h"
#include "platform/gui/resmgr.h"
#include "res.h"
#include "tests/support/case_name.h"

namespace {

// Compares each dialog that the generated resource classes build with a table of expected values.
// A row in Dialogs() pairs a factory made by Builder with the dialog's type, id, title, size,
// style and controls. The parameterised tests build a new dialog from the row, and Units turns the
// table's dialog units into pixels before anything is compared. The plain tests at the end
// construct generated classes directly, for what the table does not hold: which member is which
// control, default buttons, the logo bitmap and the life of the resource context.
struct ExpectedControl {
  unsigned short type;
  // Unique only together with the type: the four controls of DIA_WELCOME have id 1 throughout.
  unsigned short id;
  // In dialog units and relative to the dialog's client area; they become pixels only in the test,
  // because the font's size is known only there.
  int x, y, width, height;
  const char* text;  // as the control shows it
  unsigned short style;
};

// The order of the controls matters, since the test compares them by index with the dialog's own
// list.
struct ExpectedDialog {
  const char* name;
  // Returns a new dialog that the caller owns. The table keeps a recipe rather than a dialog, so
  // no widget exists until a test asks for one and no two tests share one.
  std::function<Dialog*()> build;
  unsigned short type, id;
  const char* title;
  // The client area in dialog units, without the frame.
  int width, height;
  unsigned short style;
  std::vector<ExpectedControl> controls;
};

// Erases the generated class behind one function type, so that rows of unrelated classes fit into
// the same vector.
template <class Generated>
std::function<Dialog*()> Builder(unsigned short id) {
  // The id is captured by value because the function outlives this call. The last argument 1 makes
  // the constructor end its resource context, so a built dialog leaves nothing behind for later
  // lookups.
  return [id] { return new Generated(nullptr, ResId(id), 1); };
}

// Built on the first call and kept until the program ends. A new dialog needs a row here, with its
// controls in the order in which the generated class creates them and not sorted by id: in
// DIA_COMPONENTS fixed text 12 comes before the OK button and fixed text 5 after it.
const std::vector<ExpectedDialog>& Dialogs() {
  static const std::vector<ExpectedDialog> dialogs = {
      {"DIA_WELCOME",
       Builder<ModalDialogID_DIA_WELCOME>(DIA_WELCOME),
       RSC_MODALDIALOG,
       256,
       "QUB V1.3 Setup",
       211,
       190,
       0x0124,
       {{RSC_FIXEDBITMAP, 1, 8, 5, 190, 92, "", 0x0000},
        {RSC_OKBUTTON, 1, 32, 146, 56, 12, "install now", 0x0110},
        {RSC_CANCELBUTTON, 1, 117, 146, 58, 12, "exit Setup", 0x0010},
        {RSC_FIXEDTEXT, 1, 16, 102, 171, 10, "Welcome to the installation of QUB version 1.3",
         0x0200}}},
      {"DIA_INSTALLPATH",
       Builder<ModalDialogID_DIA_INSTALLPATH>(DIA_INSTALLPATH),
       RSC_MODALDIALOG,
       257,
       "QUB V1.3 installation",
       232,
       132,
       0x0124,
       {{RSC_FIXEDTEXT, 1, 14, 50, 199, 10, "Where would you like QUB V1.3 to be installed ?",
         0x0100},
        {RSC_EDIT, 1, 13, 68, 201, 12, "", 0x0111},
        {RSC_OKBUTTON, 1, 58, 97, 40, 12, "OK", 0x0110},
        {RSC_CANCELBUTTON, 1, 126, 97, 40, 12, "Cancel", 0x0010},
        {RSC_GROUPBOX, 1, 7, 42, 213, 46, "", 0x0000},
        {RSC_FIXEDTEXT, 2, 8, 6, 211, 10, "QUB should be installed in a new directory.", 0x0200},
        {RSC_FIXEDTEXT, 3, 21, 21, 183, 20,
         "DO NOT install QUB in the same directory as an older version of QUB !!!", 0x0200}}},
      {"DIA_COMPONENTS",
       Builder<ModalDialogID_DIA_COMPONENTS>(DIA_COMPONENTS),
       RSC_MODALDIALOG,
       258,
       "QUB V1.3 installation",
       314,
       174,
       0x0124,
       {{RSC_FIXEDTEXT, 1, 12, 8, 281, 20,
         "Please choose the components of your QUB V1.3 package\nyou would like to install.",
         0x0200},
        {RSC_CHECKBOX, 1, 17, 42, 57, 12, "QUB V1.3", 0x0010},
        {RSC_CHECKBOX, 2, 17, 57, 57, 12, "Help File", 0x0010},
        {RSC_CHECKBOX, 3, 17, 72, 57, 12, "Examples", 0x0010},
        {RSC_GROUPBOX, 1, 10, 32, 117, 58, "", 0x0000},
        {RSC_FIXEDTEXT, 2, 75, 44, 40, 10, "FixedText", 0x0100},
        {RSC_FIXEDTEXT, 3, 75, 59, 40, 9, "FixedText", 0x0100},
        {RSC_FIXEDTEXT, 4, 75, 74, 40, 10, "FixedText", 0x0100},
        {RSC_FIXEDTEXT, 12, 15, 129, 142, 20, "", 0x0200},
        {RSC_OKBUTTON, 1, 167, 134, 68, 12, "install", 0x0110},
        {RSC_CANCELBUTTON, 1, 247, 134, 40, 12, "exit", 0x0010},
        {RSC_GROUPBOX, 2, 10, 94, 287, 28, "Install Directory", 0x0000},
        {RSC_FIXEDTEXT, 5, 17, 105, 218, 10, "FixedText", 0x0200},
        {RSC_PUSHBUTTON, 1, 247, 104, 40, 12, "change", 0x0010},
        {RSC_GROUPBOX, 3, 130, 32, 167, 58, "", 0x0000},
        {RSC_FIXEDTEXT, 6, 138, 44, 107, 10, "needed disk space", 0x0100},
        {RSC_FIXEDTEXT, 7, 250, 44, 40, 10, "FixedText", 0x0100},
        {RSC_FIXEDTEXT, 10, 138, 59, 107, 10, "needed during installation", 0x0100},
        {RSC_FIXEDTEXT, 11, 250, 59, 40, 10, "FixedText", 0x0100},
        {RSC_FIXEDTEXT, 8, 138, 74, 107, 10, "available disk space", 0x0100},
        {RSC_FIXEDTEXT, 9, 250, 74, 40, 10, "FixedText", 0x0100},
        {RSC_GROUPBOX, 4, 10, 1, 286, 30, "", 0x0000}}},
      {"DIA_USEREXIT",
       Builder<ModalDialogID_DIA_USEREXIT>(DIA_USEREXIT),
       RSC_MODALDIALOG,
       259,
       "QUB V1.3 installation",
       142,
       89,
       0x0124,
       {{RSC_FIXEDTEXT, 1, 18, 11, 104, 28,
         "Installation CANCELED. QUB has NOT been installed on your system.", 0x0100},
        {RSC_GROUPBOX, 1, 10, 1, 117, 43, "", 0x0000},
        {RSC_OKBUTTON, 1, 47, 55, 40, 12, "OK", 0x0110}}},
      {"DIA_ERROREXIT",
       Builder<ModalDialogID_DIA_ERROREXIT>(DIA_ERROREXIT),
       RSC_MODALDIALOG,
       260,
       "QUB V1.3 installation",
       145,
       119,
       0x0124,
       {{RSC_FIXEDTEXT, 1, 10, 9, 119, 10, "ERROR occured", 0x0200},
        {RSC_FIXEDTEXT, 2, 7, 66, 126, 10, "QUB V1.3 is not properly installed", 0x0200},
        {RSC_OKBUTTON, 1, 49, 80, 40, 12, "OK", 0x0110},
        {RSC_GROUPBOX, 1, 6, 20, 128, 41, "Error description", 0x0000},
        {RSC_FIXEDTEXT, 3, 13, 33, 117, 24, "", 0x0200}}},
      {"DIA_COPYFILES",
       Builder<ModalDialogID_DIA_COPYFILES>(DIA_COPYFILES),
       RSC_MODALDIALOG,
       261,
       "QUB V1.3 installation",
       180,
       108,
       0x0104,
       {{RSC_FIXEDTEXT, 1, 10, 12, 150, 20, "", 0x0200},
        {RSC_CONTROL, 1, 14, 54, 144, 17, "Control", 0x0001},
        {RSC_GROUPBOX, 1, 7, 4, 161, 73, "", 0x0000},
        {RSC_CANCELBUTTON, 1, 60, 83, 52, 12, "Cancel", 0x0110},
        {RSC_FIXEDTEXT, 3, 19, 38, 137, 10, "", 0x0200}}},
      {"DIA_INSERTDISK",
       Builder<ModalDialogID_DIA_INSERTDISK>(DIA_INSERTDISK),
       RSC_MODALDIALOG,
       262,
       "QUB V1.3 installation",
       183,
       116,
       0x0124,
       {{RSC_FIXEDTEXT, 1, 7, 7, 161, 10, "Please insert", 0x0200},
        {RSC_FIXEDTEXT, 2, 11, 24, 153, 10, "Disk 1", 0x0200},
        {RSC_GROUPBOX, 1, 7, 17, 161, 20, "", 0x0000},
        {RSC_FIXEDTEXT, 3, 7, 44, 161, 10, "or enter another path", 0x0200},
        {RSC_EDIT, 1, 10, 58, 153, 14, "", 0x0211},
        {RSC_OKBUTTON, 1, 28, 81, 40, 12, "OK", 0x0110},
        {RSC_CANCELBUTTON, 1, 105, 81, 40, 12, "exit", 0x0010}}},
      {"DIA_DIRNOTEMPTY",
       Builder<ModalDialogID_DIA_DIRNOTEMPTY>(DIA_DIRNOTEMPTY),
       RSC_MODALDIALOG,
       263,
       "QUB V1.3 installation",
       209,
       90,
       0x0124,
       {{RSC_FIXEDTEXT, 1, 9, 10, 185, 16,
         "Attention! The requested directory is not empty. You should install QUB V1.3 in a new "
         "directory.",
         0x0200},
        {RSC_FIXEDTEXT, 2, 9, 33, 185, 8, "Choose OK to use the directory you entered anyway.",
         0x0200},
        {RSC_OKBUTTON, 1, 14, 55, 50, 12, "OK", 0x0010},
        {RSC_PUSHBUTTON, 1, 73, 54, 60, 12, "Other directory", 0x0110},
        {RSC_CANCELBUTTON, 1, 145, 54, 50, 12, "exit Setup", 0x0010},
        {RSC_GROUPBOX, 1, 6, 1, 192, 47, "", 0x0000}}},
      {"LONGOPSTATUSDLG",
       Builder<ModelessDialogLONGOPSTATUSDLG>(LONGOPSTATUSDLG),
       RSC_MODELESSDIALOG,
       1000,
       "QUB V1.3 installation",
       210,
       74,
       0x0124,
       {{RSC_FIXEDTEXT, 1, 8, 12, 191, 8, "", 0x0204},
        {RSC_FIXEDTEXT, 2, 8, 22, 191, 8, "Text", 0x0204},
        {RSC_CANCELBUTTON, 1, 80, 40, 50, 12, "Abbruch", 0x0114},
        {RSC_GROUPBOX, 511, 4, 4, 196, 31, "", 0x0004}}},
  };
  return dialogs;
}

// Units to pixels by the application font's character size: the width of
// "x" plus 2 and the font's height plus 1; a quarter of the width across,
// an eighth of the height down, to the nearest pixel, halves away from 0.
struct Units {
  // Kept as double so that the divisions below keep their fractions for the rounding.
  double charWidth, charHeight;
  // Reads the font of the running application, so a Units object can be made only once the
  // application exists; each test makes its own.
  Units() {
    const QFontMetrics metrics(ToQFont(GETPAPP()->GETAPPFONT()));
    charWidth = metrics.horizontalAdvance(QLatin1Char('x')) + 2;
    charHeight = metrics.height() + 1;
  }
  // With an "x" 5 pixels wide charWidth is 7, so 2 units give 2 * 7 / 4 = 3.5 and round to 4.
  // Integer division would give 3 and put controls one pixel off.
  int X(int units) const { return int(std::lround(units * charWidth / 4)); }
  // With a font 16 pixels high charHeight is 17, so 12 units, the height of many buttons, give 12
  // * 17 / 8 = 25.5 and round to 26.
  int Y(int units) const { return int(std::lround(units * charHeight / 8)); }
};

// Has no state of its own; it only carries the table row to the two parameterised tests below.
class ResDialog : public testing::TestWithParam<ExpectedDialog> {};

TEST_P(ResDialog, IsBuiltFromItsResource) {
  const ExpectedDialog& expected = GetParam();
  // Takes ownership of what the factory returns, so the dialog is deleted even when an assertion
  // ends the test early.
  const std::unique_ptr<Dialog> dialog(expected.build());
  const Units units;
  EXPECT_EQ(dialog->ResourceType(), expected.type);
  EXPECT_EQ(dialog->ResourceId(), expected.id);
  EXPECT_STREQ(dialog->GETTEXT().GetStr(), expected.title);
  EXPECT_EQ(dialog->GETSTYLE(), expected.style);
  // Construction alone must not show the dialog; callers can still fill its controls before it
  // appears.
  EXPECT_FALSE(dialog->ISVISIBLE());
  // QWidget::size() leaves out the window frame, which is why it can be compared with the
  // converted client size directly.
  EXPECT_EQ(dialog->Widget()->size(), QSize(units.X(expected.width), units.Y(expected.height)));

  const std::vector<Control*>& controls = dialog->Controls();
  // Ends the test when the counts differ, because the loop uses one index for both lists and would
  // otherwise read past the end of the shorter one.
  ASSERT_EQ(controls.size(), expected.controls.size());
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const ExpectedControl& e = expected.controls[i];
    const Control* c = controls[i];
    // Adds the control's position, counted from 1, to each failure message in this pass; without
    // it a mismatch in a long dialog could not be traced to its row.
    SCOPED_TRACE(testing::Message() << "control #" << i + 1);
    EXPECT_EQ(c->ResourceType(), e.type);
    EXPECT_EQ(c->ResourceId(), e.id);
    // EXPECT_STREQ tells a null pointer from an empty string, so a control without text must still
    // return "".
    EXPECT_STREQ(c->GETTEXT().GetStr(), e.text);
    EXPECT_EQ(c->GETSTYLE(), e.style);
    // Position and size are rounded separately, as the expected rectangle does. At charWidth 7 a
    // control at x 2 with width 2 starts at 4 and is 4 wide, so it ends at 8, although 4 units
    // converted at once give 7.
    EXPECT_EQ(c->Widget()->geometry(),
              QRect(units.X(e.x), units.Y(e.y), units.X(e.width), units.Y(e.height)));
  }
}

// In the application font every dialog, with its frame, fits the screen
// whole, the smallest one of 640 x 480 pixels too.
TEST_P(ResDialog, FitsTheScreen) {
  const std::unique_ptr<Dialog> dialog(GetParam().build());
  // The screen is read at run time, so the result depends on the display on which the tests run.
  const Size screen = SYSTEM::GETSCREENSIZEPIXEL();
  // A dialog exactly as large as the screen still passes.
  EXPECT_LE(dialog->GETSIZEPIXEL().Width(), screen.Width());
  EXPECT_LE(dialog->GETSIZEPIXEL().Height(), screen.Height());
}

// Each row yields one test for each of the two parameterised bodies, so the nine dialogs make
// eighteen tests.
INSTANTIATE_TEST_SUITE_P(All, ResDialog, testing::ValuesIn(Dialogs()), CaseName());

// Compares addresses and not contents: the list must point at the dialog's own members, so that
// code using a member and code walking the list reach the same control.
TEST(ResDialogs, GeneratedMembersAreTheControlsInResourceOrder) {
  ModalDialogID_DIA_COPYFILES copy(nullptr, ResId(DIA_COPYFILES), 1);
  // The member names carry the local ids, which may have gaps: this dialog has fixed texts 1 and 3
  // but no 2.
  const std::vector<Control*> inOrder = {&copy.aFixedText1, &copy.aControl1, &copy.aGroupBox1,
                                         &copy.aCancelButton1, &copy.aFixedText3};
  EXPECT_EQ(copy.Controls(), inOrder);
  // The table knows this control only as RSC_CONTROL with the text "Control"; the generated member
  // has a more specific class, whose percentage starts at 0.
  EXPECT_EQ(copy.aControl1.GetPercent(), 0);

  ModalDialogID_DIA_COMPONENTS components(nullptr, ResId(DIA_COMPONENTS), 1);
  EXPECT_EQ(components.Controls().front(), &components.aFixedText1);
  // Counted from 0 in the row of DIA_COMPONENTS, the push button follows thirteen controls, the
  // last of them fixed text 5. First, middle and last together catch a list that is shifted or
  // cut.
  EXPECT_EQ(components.Controls()[13], &components.aPushButton1);
  EXPECT_EQ(components.Controls().back(), &components.aGroupBox4);
  // The resource leaves the three boxes unchecked, so code that wants a component preselected has
  // to check its box itself.
  EXPECT_FALSE(components.aCheckBox1.ISCHECKED());
  EXPECT_FALSE(components.aCheckBox2.ISCHECKED());
  EXPECT_FALSE(components.aCheckBox3.ISCHECKED());
}

// Uses the dialog whose default is neither its OK button nor its first button. In the table
// aPushButton1 has style 0x0110 and the other two have 0x0010, so only the bit 0x0100 can make the
// difference.
TEST(ResDialogs, DefaultButtonsFollowTheStyle) {
  ModalDialogID_DIA_DIRNOTEMPTY notEmpty(nullptr, ResId(DIA_DIRNOTEMPTY), 1);
  EXPECT_TRUE(notEmpty.aPushButton1.ISDEFAULTBUTTON());
  EXPECT_FALSE(notEmpty.aOKButton1.ISDEFAULTBUTTON());
  EXPECT_FALSE(notEmpty.aCancelButton1.ISDEFAULTBUTTON());
}

TEST(ResDialogs, WelcomeBitmapShowsTheLogo) {
  ModalDialogID_DIA_WELCOME welcome(nullptr, ResId(DIA_WELCOME), 1);
  // The bitmap keeps its own size in pixels; the 190 by 92 units of the control that shows it do
  // not change it.
  EXPECT_EQ(welcome.aFixedBitmap1.GETBITMAP().GETSIZEPIXEL(), Size(331, 138));
}

TEST(ResDialogs, FlagEndsTheResourceContext) {
  // Names a control without naming a dialog, so what it finds depends on the dialog resource that
  // is the current context.
  const ResId fixedText1(1, RSC_FIXEDTEXT);
  {
    ModalDialogID_DIA_ERROREXIT popped(nullptr, ResId(DIA_ERROREXIT), 1);
    // Looked up while the dialog is still alive: with flag 1 the context ends with the constructor
    // and not with the dialog's destruction.
    EXPECT_EQ(RESMGR::FindControl(fixedText1), nullptr);
  }
  {
    // Flag 0 leaves the context open after construction, so that more of the dialog's records can
    // be read.
    ModalDialogID_DIA_ERROREXIT kept(nullptr, ResId(DIA_ERROREXIT), 0);
    const ControlResource* record = RESMGR::FindControl(fixedText1);
    ASSERT_NE(record, nullptr);
    // The text shows that the record belongs to DIA_ERROREXIT, as other dialogs have a fixed text
    // 1 too.
    EXPECT_STREQ(record->text, "ERROR occured");
    // With flag 0 the caller has to close the context. Left open, it would still answer the lookup
    // below and those of later tests in the same process.
    RESMGR::POPCONTEXT();
  }
  // One pop must balance one construction with flag 0 and leave no context behind.
  EXPECT_EQ(RESMGR::FindControl(fixedText1), nullptr);
}

}  // namespace
