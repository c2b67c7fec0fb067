// The progress slider's pixels: a blue bar with a black outline from the
// left edge over white, the percentage centred and drawn inverted.
#include "setup/proslide.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/gui/qtconvert.h"
#include "platform/gui/syswin.h"
#include "platform/gui/testseam.h"
#include "res.h"

namespace {

const QRgb kWhite = ToQColor(Color(COL_WHITE)).rgb();
const QRgb kBlue = ToQColor(Color(COL_BLUE)).rgb();
const QRgb kBlack = ToQColor(Color(COL_BLACK)).rgb();

// What not-xor makes of a black glyph pixel over a colour.
QRgb Inverse(QRgb colour) {
  return qRgb(255 - qRed(colour), 255 - qGreen(colour), 255 - qBlue(colour));
}

QImage Shot(Window& window) {
  return window.Surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Checks every pixel outside the text cell against the bar that ends at
// column right (none when negative); inside the cell, counts the pixels
// that show the glyphs inverted over white and over the bar.
struct Verdict {
  int wrongOutside = 0;
  int glyphsOnWhite = 0;
  int glyphsOnBar = 0;
};

Verdict Check(const QImage& image, long right, const QRect& textCell) {
  Verdict v;
  const int w = image.width(), h = image.height();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool inBar = right >= 0 && x <= right;
      const bool outline = inBar && (x == 0 || x == right || y == 0 || y == h - 1);
      const QRgb expected = !inBar ? kWhite : outline ? kBlack : kBlue;
      const QRgb actual = image.pixel(x, y) | 0xff000000u;
      if (!textCell.contains(x, y)) {
        if (actual != expected && v.wrongOutside++ == 0)
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << actual << ", not "
                        << expected;
      } else if (actual == Inverse(expected)) {
        if (expected == kWhite) ++v.glyphsOnWhite;
        if (expected == kBlue) ++v.glyphsOnBar;
      }
    }
  return v;
}

QRect TextCell(ProgressSlider& slider, int shown) {
  const String text = String(shown) + String("%");
  const Size size = slider.GETTEXTSIZE(text);
  const Size out = slider.GETOUTPUTSIZEPIXEL();
  return QRect((out.Width() - size.Width()) / 2, (out.Height() - size.Height()) / 2, size.Width(),
               size.Height());
}

class CountingSlider : public ProgressSlider {
 public:
  CountingSlider(Window* parent, unsigned short style) : ProgressSlider(parent, style) {}
  void Paint(const Rectangle& area) override {
    ++paints;
    ProgressSlider::Paint(area);
  }
  int paints = 0;
};

// A slider 200 x 20 pixels without a border in a shown window.
class ProSlider : public testing::Test {
 protected:
  ProSlider() : window(nullptr, 0), slider(&window, 0) {
    window.CHANGESIZEPIXEL(Size(320, 80));
    slider.CHANGEPOSPIXEL(Point(10, 10));
    slider.CHANGESIZEPIXEL(Size(200, 20));
    slider.SHOW();
    window.SHOW();
    QCoreApplication::processEvents();  // the window is exposed: paints can happen
  }
  WorkWindow window;
  CountingSlider slider;
};

struct Case {
  int value;
  int shown;
  long right;  // last column of the bar, -1: no bar
  bool textOnWhite, textOnBar;
};

class ProSliderValue : public ProSlider, public testing::WithParamInterface<Case> {};

TEST_P(ProSliderValue, DrawsBarAndInvertedText) {
  const Case& c = GetParam();
  slider.SetPercent(c.value);
  EXPECT_EQ(slider.GetPercent(), c.shown);
  ASSERT_EQ(slider.GETOUTPUTSIZEPIXEL(), Size(200, 20));
  const Verdict v = Check(Shot(slider), c.right, TextCell(slider, c.shown));
  EXPECT_EQ(v.wrongOutside, 0);
  EXPECT_EQ(v.glyphsOnWhite > 0, c.textOnWhite);
  EXPECT_EQ(v.glyphsOnBar > 0, c.textOnBar);
}

INSTANTIATE_TEST_SUITE_P(Values, ProSliderValue,
                         testing::Values(Case{0, 0, -1, true, false}, Case{1, 1, 2, true, false},
                                         Case{50, 50, 100, true, true},
                                         Case{100, 100, 200, false, true},
                                         Case{150, 100, 200, false, true},
                                         Case{-5, 0, -1, true, false}),
                         [](const testing::TestParamInfo<Case>& info) {
                           const int v = info.param.value;
                           return (v < 0 ? "minus" : "") + std::to_string(v < 0 ? -v : v);
                         });

TEST_F(ProSlider, OutOfRangeValuesLookLikeTheLimits) {
  slider.SetPercent(100);
  const QImage full = Shot(slider);
  slider.SetPercent(150);
  EXPECT_EQ(Shot(slider), full);
  slider.SetPercent(0);
  const QImage empty = Shot(slider);
  slider.SetPercent(-5);
  EXPECT_EQ(Shot(slider), empty);
  EXPECT_NE(full, empty);
}

TEST_F(ProSlider, SmallerValueClearsTheOldBar) {
  slider.SetPercent(90);
  slider.SetPercent(10);
  const Verdict v = Check(Shot(slider), 20, TextCell(slider, 10));
  EXPECT_EQ(v.wrongOutside, 0);
}

TEST_F(ProSlider, EverySetPercentPaintsAtOnce) {
  const int before = slider.paints;
  slider.SetPercent(30);
  EXPECT_EQ(slider.paints, before + 1);
  slider.SetPercent(30);
  EXPECT_EQ(slider.paints, before + 2);
}

TEST_F(ProSlider, TextWiderThanTheControlIsClipped) {
  slider.CHANGESIZEPIXEL(Size(8, 20));
  slider.SetPercent(100);
  EXPECT_LT(TextCell(slider, 100).left(), 0);
  // Right of the slider (columns 10..17) the window shows its own ground.
  const QImage image = Shot(window);
  const QRgb ground = image.pixel(300, 70);
  int overdrawn = 0;
  for (int y = 10; y < 30; ++y)
    for (int x = 18; x < 60; ++x) overdrawn += image.pixel(x, y) != ground;
  EXPECT_EQ(overdrawn, 0);
}

// The slider's pixels as the dialog shows them, below the group box that
// the resource builds after it.
TEST(ProSliderInDialog, BarFollowsTheOutputWidth) {
  ModalDialogID_DIA_COPYFILES dialog(nullptr, ResId(DIA_COPYFILES), 1);
  dialog.SHOW();
  ProgressSlider& slider = dialog.aControl1;
  EXPECT_EQ(slider.GetPercent(), 0);
  slider.SetPercent(50);
  const Size out = slider.GETOUTPUTSIZEPIXEL();
  QWidget* surface = slider.Surface();
  const QImage image = RenderWindow(dialog).copy(
      QRect(surface->mapTo(dialog.Widget(), QPoint(0, 0)), surface->size()));
  ASSERT_EQ(image.size(), QSize(out.Width(), out.Height()));
  const long right = static_cast<long>(static_cast<long double>(50) / 100.0 * out.Width());
  const Verdict v = Check(image, right, TextCell(slider, 50));
  EXPECT_EQ(v.wrongOutside, 0);
  EXPECT_GT(v.glyphsOnWhite + v.glyphsOnBar, 0);
}

}  // namespace
