// The application font and dialog units, on each configured screen (the
// Screen tests run on 640 x 480, 800 x 600 and 1024 x 768).
#include <QFontInfo>
#include <QFontMetrics>

#include "platform/gui/session.h"
#include "platform/gui/tests/gui_fixture.h"
#include "platform/gui/tests/test_resources.h"
#include "platform/gui/units.h"

namespace {

// The height the library stores for a font asked for 12 pixels high.
long StoredHeightOf12() {
  const Size screen = SYSTEM::GETSCREENSIZEPIXEL();
  if (screen == Size(640, 480) || screen == Size(800, 600)) return 12;
  if (screen == Size(1024, 768)) return 16;
  ADD_FAILURE() << "unexpected screen " << screen.Width() << " x " << screen.Height();
  return 0;
}

// The font the installer asks for: Helv, 12 high, sans-serif, fixed pitch,
// bold.
Font Helv12() {
  Font helv(String("Helv"), Size(0, 12));
  helv.CHANGEFAMILY(FAMILY_SWISS);
  helv.CHANGEPITCH(PITCH_FIXED);
  helv.CHANGEWEIGHT(WEIGHT_BOLD);
  return helv;
}

TEST(ScreenTest, AppFontIsStoredNormalAndFourHigherOnScreensWiderThan900) {
  TestApp app;
  const Font helv = Helv12();
  app.CHANGEAPPFONT(helv);
  const Font previous = app.CHANGEAPPFONT(helv);
  for (const Font& stored : {previous, app.GETAPPFONT()}) {
    EXPECT_EQ(stored.GETWEIGHT(), WEIGHT_NORMAL);
    EXPECT_EQ(stored.GETSIZE(), Size(0, StoredHeightOf12()));
    EXPECT_STREQ(stored.GETNAME().GetStr(), "Helv");
  }
  EXPECT_EQ(QFontInfo(session::DialogFont()).pixelSize(), StoredHeightOf12());
  EXPECT_FALSE(QFontInfo(session::DialogFont()).bold());
}

// "Helv" is a Helvetica, which Linux does not have by that name: a face of
// its widths stands in (Liberation Sans), whose "x" is half as wide as the
// font is high. The character size is then 6 + 2 by 14 + 1 pixels at 12
// pixels high and 8 + 2 by 17 + 1 at 16.
TEST(ScreenTest, HelvIsSetInAFaceOfHelveticasWidths) {
  TestApp app;
  app.CHANGEAPPFONT(Helv12());
  EXPECT_EQ(QFontInfo(session::DialogFont()).family().toStdString(), "Liberation Sans");
  EXPECT_EQ(session::CharSize(), StoredHeightOf12() == 12 ? QSize(8, 15) : QSize(10, 18));
}

TEST(ScreenTest, ApplicationResourceSetsTheAppFontByTheSameRule) {
  TestApp app;
  EXPECT_TRUE(app.INITAPPRES(ResId(kAppResource)));
  EXPECT_EQ(app.GETAPPFONT().GETFAMILY(), FAMILY_SWISS);
  EXPECT_EQ(app.GETAPPFONT().GETWEIGHT(), WEIGHT_NORMAL);
  EXPECT_EQ(app.GETAPPFONT().GETSIZE().Height(), StoredHeightOf12());
  EXPECT_FALSE(app.INITAPPRES(ResId(999)));
}

TEST(ScreenTest, DialogUnitsFollowTheCharacterSizeOfTheAppFont) {
  TestApp app;
  Font font(String(""), Size(0, 12));
  font.CHANGEFAMILY(FAMILY_SWISS);
  app.CHANGEAPPFONT(font);
  const QFontMetrics metrics(session::DialogFont());
  EXPECT_EQ(session::CharSize(), QSize(metrics.horizontalAdvance('x') + 2, metrics.height() + 1));
  EXPECT_EQ(UnitsToPixelsX(4), session::CharSize().width());
  EXPECT_EQ(UnitsToPixelsY(8), session::CharSize().height());
}

TEST(UnitsTest, UnitsRoundToTheNearestPixelWithHalvesAwayFromZero) {
  struct Case {
    long value, extent, divisor, pixels;
  };
  const Case cases[] = {
      {0, 9, 4, 0},      {4, 9, 4, 9},      {1, 9, 4, 2},   // 2.25
      {2, 9, 4, 5},                                         // 4.5 rounds up
      {3, 9, 4, 7},                                         // 6.75
      {-2, 9, 4, -5},                                       // -4.5 rounds away from zero
      {-1, 9, 4, -2},    {-1, 11, 4, -3},                   // -2.75
      {190, 11, 4, 523},                                    // 522.5
      {92, 20, 8, 230},  {12, 15, 8, 23},                   // 22.5
      {1, 15, 8, 2},     {-12, 15, 8, -23}, {5, 13, 8, 8},  // 8.125
  };
  for (const Case& c : cases)
    EXPECT_EQ(UnitsToPixels(c.value, c.extent, c.divisor), c.pixels)
        << c.value << " * " << c.extent << " / " << c.divisor;
}

}  // namespace
