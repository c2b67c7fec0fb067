// Every message box of the installer's resources, run through its
// generated class: text, buttons with the default first, and the
// application window's title as caption.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/syswin.h"
#include "platform/gui/testseam.h"
#include "res.h"
#include "tests/support/case_name.h"

namespace {

// Runs each message box of the resources through its generated class and compares what the user
// would see with a table. Boxes() holds the rows; a test builds the box over the fixture's main
// window and executes it once for each of its buttons. Execute blocks until the box closes, so the
// checks and the click sit in an observer that is installed beforehand and called while the box is
// open.
struct ExpectedBox {
  const char* name;
  std::function<MessBox*(Window*)> build;
  unsigned short type, id;
  // Only the first place has a meaning; the test sorts copies before it compares the whole set.
  std::vector<short> buttons;  // as results, the default first
  const char* text;
};

// Takes the parent at the time of the call, because the main window is created with each test's
// fixture, long after the table could have been built.
template <class Generated>
std::function<MessBox*(Window*)> Builder(unsigned short id) {
  return [id](Window* parent) { return new Generated(parent, ResId(id), 1); };
}

// Info boxes and query boxes number their ids separately, so 256 and 257 occur in both groups and
// only the type tells them apart.
const std::vector<ExpectedBox>& Boxes() {
  static const std::vector<ExpectedBox> boxes = {
      {"IB_INVALIDPATH",
       Builder<InfoBoxID_IB_INVALIDPATH>(IB_INVALIDPATH),
       RSC_INFOBOX,
       256,
       {RET_OK},
       "This is not a valid path name"},
      {"IB_EXISTSASFILE",
       Builder<InfoBoxID_IB_EXISTSASFILE>(IB_EXISTSASFILE),
       RSC_INFOBOX,
       257,
       {RET_OK},
       "The name you entered specifies an existing file. Please try another directory name."},
      {"IB_NOSPACE",
       Builder<InfoBoxID_IB_NOSPACE>(IB_NOSPACE),
       RSC_INFOBOX,
       258,
       {RET_OK},
       "Sorry, there is not enough space to install QUB on the selected hard disk. Please select "
       "another hard "
       "disk and directory."},
      {"IB_CANTCREATEDIR",
       Builder<InfoBoxID_IB_CANTCREATEDIR>(IB_CANTCREATEDIR),
       RSC_INFOBOX,
       259,
       {RET_OK},
       "It is not possible to create the desired directory."},
      {"IB_PATHDOESNTEXIST",
       Builder<InfoBoxID_IB_PATHDOESNTEXIST>(IB_PATHDOESNTEXIST),
       RSC_INFOBOX,
       260,
       {RET_OK},
       "There is no disk inserted or the path you entered does not exist. Please correct the "
       "problem."},
      {"QB_CREATEDIR",
       Builder<QueryBoxID_QB_CREATEDIR>(QB_CREATEDIR),
       RSC_QUERYBOX,
       256,
       {RET_OK, RET_CANCEL},
       "The directory does not exist. Do you want to create it?"},
      {"QB_REALLYEXIT",
       Builder<QueryBoxID_QB_REALLYEXIT>(QB_REALLYEXIT),
       RSC_QUERYBOX,
       257,
       {RET_YES, RET_NO},
       "Do you really want to cancel installation?"},
  };
  return boxes;
}

// The installer's main window, whose title the boxes show.
class ResMessBox : public testing::TestWithParam<ExpectedBox> {
 protected:
  ResMessBox() : mainWindow(nullptr, WB_APPWINDOW | WB_CLOSEABLE | WB_SYSMENU) {
    // The rows hold no caption, so the boxes must take it from this window. The comparison is
    // case-sensitive: this title has a capital "Installation", unlike the dialog titles in the
    // resources.
    mainWindow.SETTEXT(String("QUB V1.3 Installation"));
  }
  // The observer refers to local variables of the test body, which are gone by now. Left
  // installed, it would be called with dangling references by the next modal window.
  ~ResMessBox() override { SetModalObserver({}); }
  // Outlives the box, which is local to the test body and so is destroyed before the fixture.
  WorkWindow mainWindow;
};

TEST_P(ResMessBox, ShowsItsTextAndButtons) {
  const ExpectedBox& expected = GetParam();
  const std::unique_ptr<MessBox> box(expected.build(&mainWindow));
  EXPECT_EQ(box->ResourceType(), expected.type);
  EXPECT_EQ(box->ResourceId(), expected.id);

  // Each button in turn closes the box with its result.
  for (short button : expected.buttons) {
    // Set only by the observer. If Execute returned without opening a box, the checks inside would
    // be skipped silently, and this flag reveals it.
    bool seen = false;
    // Replaces the observer of the previous pass, which would still click the previous button.
    SetModalObserver([&](ModalView& view) {
      seen = true;
      EXPECT_TRUE(view.IsMessBox());
      EXPECT_EQ(view.Text(), expected.text);
      EXPECT_EQ(view.Title(), "QUB V1.3 Installation");
      std::vector<short> buttons = view.Buttons();
      // The order on screen is left open, so both lists are sorted and only the set of buttons
      // counts.
      std::sort(buttons.begin(), buttons.end());
      std::vector<short> wanted = expected.buttons;
      std::sort(wanted.begin(), wanted.end());
      EXPECT_EQ(buttons, wanted);
      // Asked of the view directly, since the sorting above loses the place of the default.
      EXPECT_EQ(view.DefaultButton(), expected.buttons.front());
      // The click ends the modal loop and lets Execute return; it also proves that the button can
      // be reached by its result.
      EXPECT_TRUE(view.ClickResult(button));
    });
    // The same object is executed again for the next button, so a query box must be reusable after
    // it has closed.
    EXPECT_EQ(box->Execute(), button);
    EXPECT_TRUE(seen);
  }
}

INSTANTIATE_TEST_SUITE_P(All, ResMessBox, testing::ValuesIn(Boxes()), CaseName());

}  // namespace
