/*
 * Feeds small resource scripts to ParseScript and checks both outcomes. One well-formed script is
 * compared field by field with the Script it yields. The malformed ones are rows of a table, and
 * one parameterized test expects each to raise a ScriptError with the given line and message part,
 * so a new rejection needs a row, not a test.
 */
#include "rsc_script.h"

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

namespace {

const char* const kGoodScript = R"(# a comment
application 256
  font family 5 weight 3 charset 0 pitch 0 width 0 height 12
  look3d on
end
string S_Text 256
  text "say \"hi\"\\ # not a comment"
end
sysbitmap 300
  file "pictures/a b.bmp"
end
bitmap 256   # unnamed
  image 300
end
querybox QB_ASK 257
  buttons yesno
  default no
  text "Sure?"
end
modaldialog DIA_ONE 258
  title "One"
  place -1 0
  size 100 50
  style 0x0124
  control FixedText 1 place 2 3 size 40 10 style 0x0200 text "two\nlines"
  control FixedBitmap 1 place 0 0 size 10 10 style 0 bitmap 300
  control Control 1 place 1 2 size 3 4 style 1 binds Slider "slider.h"
  control FixedText 2 place 2 3 size 40 10 style 0x0200
end
)";

TEST(RscScript, ReadsEveryKindOfResource) {
  const Script s = ParseScript(kGoodScript);
  // Fatal, because the checks below index up to resources[5] and would read past the end of a
  // shorter vector.
  ASSERT_EQ(s.resources.size(), 6u);

  const ScriptResource& app = s.resources[0];
  EXPECT_EQ(app.kind, ResourceKind::Application);
  EXPECT_EQ(app.fontFamily, 5);
  EXPECT_EQ(app.fontWeight, 3);
  EXPECT_EQ(app.fontHeight, 12);
  EXPECT_TRUE(app.look3d);

  EXPECT_EQ(s.resources[1].name, "S_Text");
  EXPECT_EQ(s.resources[1].text, "say \"hi\"\\ # not a comment");
  EXPECT_EQ(s.resources[2].file, "pictures/a b.bmp");
  EXPECT_EQ(s.resources[3].name, "");
  EXPECT_EQ(s.resources[3].image, 300);
  EXPECT_EQ(s.resources[4].buttons, "yesno");
  EXPECT_EQ(s.resources[4].defaultButton, "no");

  const ScriptResource& d = s.resources[5];
  EXPECT_EQ(d.kind, ResourceKind::ModalDialog);
  EXPECT_EQ(d.title, "One");
  EXPECT_EQ(d.x, -1);
  EXPECT_EQ(d.width, 100);
  EXPECT_EQ(d.style, 0x0124u);
  ASSERT_EQ(d.controls.size(), 4u);
  EXPECT_EQ(d.controls[0].className, "FixedText");
  EXPECT_TRUE(d.controls[0].hasText);
  EXPECT_EQ(d.controls[0].text, "two\nlines");
  EXPECT_EQ(d.controls[1].bitmap, 300);
  EXPECT_EQ(d.controls[2].bindsClass, "Slider");
  EXPECT_EQ(d.controls[2].bindsHeader, "slider.h");
  EXPECT_FALSE(d.controls[3].hasText);
  // FixedText, FixedBitmap and Control each have an id 1 above: ids count per class, so the second
  // FixedText needs another one.
  EXPECT_EQ(d.controls[3].id, 2);
}

struct BadScript {
  const char* name;  // the case's name in the test list
  std::string script;
  int line;
  const char* message;
};

class RscScriptError : public testing::TestWithParam<BadScript> {};

TEST_P(RscScriptError, IsReportedWithItsLine) {
  try {
    ParseScript(GetParam().script);
    FAIL() << "accepted";
  } catch (const ScriptError& e) {
    EXPECT_EQ(e.line(), GetParam().line) << e.what();
    // Looks for a part of the text, so the wording round it may change without breaking the case.
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
}

const std::string kDialogHead = "modaldialog D 1\n title \"t\"\n place 0 0\n size 1 1\n style 0\n";

// MissingSysicon does define a sysbitmap 1 and still fails, since an icon's image is looked up
// among the sysicons.
INSTANTIATE_TEST_SUITE_P(
    Cases, RscScriptError,
    testing::Values(
        BadScript{"UnknownKind", "window W 1\nend\n", 1, "unknown resource kind window"},
        BadScript{"MissingEnd", "string S 1\n text \"x\"\n", 1, "without its 'end'"},
        BadScript{"OpenQuote", "string S 1\n text \"open\nend\n", 2, "closing quote"},
        BadScript{"UnknownEscape", "string S 1\n text \"a\\tb\"\nend\n", 2, "unknown escape"},
        BadScript{"StringWithoutName", "string 1\n text \"x\"\nend\n", 1, "needs a name"},
        BadScript{"NamedBitmap", "bitmap B 1\n image 2\nend\n", 1, "has no name"},
        BadScript{"NameNotCpp", "string 9x 1\n text \"x\"\nend\n", 1, "C++ name"},
        BadScript{"IdOutOfRange", "string S 70000\n text \"x\"\nend\n", 1, "within 1..65535"},
        BadScript{"StringWithoutText", "string S 1\nend\n", 1, "needs text"},
        BadScript{"TextTwice", "string S 1\n text \"a\"\n text \"b\"\nend\n", 3, "given twice"},
        BadScript{"KeywordOfAnotherKind", "string S 1\n title \"a\"\nend\n", 2, "does not belong"},
        BadScript{"TrailingWord", "string S 1\n text \"x\" more\nend\n", 2, "unexpected 'more'"},
        BadScript{"NameTaken", "string S 1\n text \"x\"\nend\nstring S 2\n text \"y\"\nend\n", 4,
                  "name S is taken"},
        BadScript{"IdTwice", "string A 1\n text \"x\"\nend\nstring B 1\n text \"y\"\nend\n", 4,
                  "string 1 given twice"},
        BadScript{"DefaultNotAmongTheButtons",
                  "infobox I 1\n buttons ok\n default yes\n text \"x\"\nend\n", 1, "not one of ok"},
        BadScript{"UnknownButtons", "querybox Q 1\n buttons maybe\nend\n", 2,
                  "ok, okcancel or yesno"},
        BadScript{"MissingSysbitmap", "bitmap 256\n image 999\nend\n", 1, "no sysbitmap 999"},
        BadScript{"MissingSysicon", "icon I 256\n image 1\nend\nsysbitmap 1\n file \"a\"\nend\n", 1,
                  "no sysicon 1"},
        BadScript{"DialogWithoutPlace", "modaldialog D 1\n title \"t\"\nend\n", 1, "needs place"},
        BadScript{"UnknownControlClass",
                  kDialogHead + " control Button 1 place 0 0 size 1 1 style 0\nend\n", 6,
                  "unknown control class Button"},
        BadScript{"ControlWithoutSize",
                  kDialogHead + " control FixedText 1 place 0 0 style 0\nend\n", 6,
                  "needs place, size and style"},
        BadScript{"BitmapOnAFixedText",
                  kDialogHead + " control FixedText 1 place 0 0 size 1 1 style 0 bitmap 3\nend\n",
                  6, "only a FixedBitmap"},
        BadScript{"ControlTwice",
                  kDialogHead + " control FixedText 1 place 0 0 size 1 1 style 0\n"
                                " control FixedText 1 place 0 0 size 1 1 style 0\nend\n",
                  7, "FixedText 1 given twice"},
        BadScript{"MissingControlBitmap",
                  kDialogHead + " control FixedBitmap 1 place 0 0 size 1 1 style 0 bitmap 5\nend\n",
                  6, "no sysbitmap 5"}),
    CaseName());

}  // namespace
