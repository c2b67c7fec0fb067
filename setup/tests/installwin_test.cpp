// The installer's main window: initial state, band palette and pixels,
// banner font and place, the copy picture and closing. Run once on each
// offscreen screen size.
#include "setup/installwin.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/gui/gui.h"
#include "platform/gui/testseam.h"
#include "res.h"
#include "setup/app.h"

namespace {

// What the window must look like on one screen size. The values are written out rather than
// computed, so a changed formula in the window shows up as a failure.
struct ScreenCase {
  long width, height;
  long bandHeight;
  long fontHeight;
  Point copyPlace;
};

// A band is a fortieth of the height, rounded up so that 40 bands reach the bottom: 480 / 40 is
// 12, but 768 / 40 is 19.2 and becomes 20. The font is a tenth of the height, rounded down: 768
// gives 76. A new screen size needs a row here, or SetUp fails on it.
const ScreenCase kScreens[] = {
    {640, 480, 12, 48, Point(266, 72)},
    {800, 600, 15, 60, Point(406, 112)},
    {1024, 768, 20, 76, Point(602, 168)},
};

// Matches width and height exactly. The result points into kScreens, so it stays valid for the
// whole run; null means that the size has no row.
const ScreenCase* CurrentScreen() {
  const Size screen = SYSTEM::GETSCREENSIZEPIXEL();
  for (const ScreenCase& c : kScreens)
    if (c.width == screen.Width() && c.height == screen.Height()) return &c;
  return nullptr;
}

// A pixel of the given colour as Qt renders it into a 32-bit image.
QRgb Rendered(const Color& color) {
  // The channels have 16 bits and rgb() keeps 8 of them, so the darkest blue of the palette, 1872,
  // becomes 7 and still differs from black.
  return QColor::fromRgba64(color.GETRED(), color.GETGREEN(), color.GETBLUE()).rgb();
}

// Keeps the numbers of the user events in the order of their dispatch, which shows whether the
// message loop still delivers.
class RecordingApp : public Application {
 public:
  void UserEvent(unsigned long event, void*) override { events.push_back(event); }
  std::vector<unsigned long> events;
};

class InstallAppWindowTest : public testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so the tests may use screen and window
  // without checking them for null.
  void SetUp() override {
    screen = CurrentScreen();
    ASSERT_NE(screen, nullptr) << "the tests expect a screen of 640x480, 800x600 or 1024x768";
    window = std::make_unique<InstallAppWindow>(nullptr, 0x540);
  }
  // The child widgets of the window: the copy picture is its only control.
  int ChildCount() const {
    // Only direct children are counted, so widgets nested inside the picture would not change the
    // result.
    return window->Widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size();
  }

  RecordingApp app;  // a session of its own for each test
  const ScreenCase* screen = nullptr;
  // Declared after app and therefore destroyed before it: the window must not outlive its session.
  std::unique_ptr<InstallAppWindow> window;
};

TEST_F(InstallAppWindowTest, StartsHiddenFullScreenWithItsTitleAndDefaults) {
  EXPECT_FALSE(window->ISVISIBLE());
  EXPECT_STREQ(window->GETTEXT().GetStr(), "QUB V1.3 Installation");
  EXPECT_EQ(window->GETSIZEPIXEL(), Size(screen->width, screen->height));
  EXPECT_EQ(window->Widget()->pos(), QPoint(0, 0));
  // Its icon is the installer's icon resource.
  const IconICON_APP icon(ResId(ICON_APP), 0);
  ASSERT_NE(icon.Image(), nullptr);
  const QIcon shown = window->Widget()->windowIcon();
  ASSERT_FALSE(shown.isNull());
  // Both images are brought to one format first, because QImage's equality also compares the
  // format.
  EXPECT_EQ(shown.pixmap(icon.Image()->size()).toImage().convertToFormat(QImage::Format_ARGB32),
            icon.Image()->convertToFormat(QImage::Format_ARGB32));

  EXPECT_EQ(window->listFilePath, nullptr);
  EXPECT_EQ(window->sourceDir, nullptr);
  EXPECT_EQ(window->copyBitmap, nullptr);
  EXPECT_EQ(window->bandCount, 40);
  EXPECT_EQ(window->reader.GetQubFileCount() + window->reader.GetHlpFileCount() +
                window->reader.GetEx_FileCount(),
            0u);
  EXPECT_STREQ(window->installPath.GETFULL().GetStr(), "C:\\QUB13");
  EXPECT_EQ(window->installQub, 1);
  EXPECT_EQ(window->installHlp, 1);
  EXPECT_EQ(window->installEx, 1);
}

TEST_F(InstallAppWindowTest, PaletteFadesFromFullBlueToBlack) {
  ASSERT_NE(window->bandPalette, nullptr);
  const PALETTE& palette = *window->bandPalette;
  ASSERT_EQ(palette.GETENTRYCOUNT(), 40);
  // The samples sit where the rule changes: two entries of full blue, then 35 steps of 1872 (65535
  // / 35 rounded down) from entry 2 to zero at 37, and black after that.
  const struct {
    unsigned short entry, blue;
  } cases[] = {{0, 65535}, {1, 65535}, {2, 65520}, {3, 63648}, {20, 31824},
               {36, 1872}, {37, 0},    {38, 0},    {39, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(palette.GETCOLOR(c.entry).GETBLUE(), c.blue) << "entry " << c.entry;
  for (unsigned short i = 0; i < 40; ++i) {
    EXPECT_EQ(palette.GETCOLOR(i).GETRED(), 0) << "entry " << i;
    EXPECT_EQ(palette.GETCOLOR(i).GETGREEN(), 0) << "entry " << i;
    if (i >= 2 && i <= 37) {
      // Entry 20, for example, has (37 - 20) * 1872 = 31824. Outside 2 to 37 the formula does not
      // hold: it would exceed 16 bits at entry 1 and go negative at 38.
      EXPECT_EQ(palette.GETCOLOR(i).GETBLUE(), (37 - i) * 1872) << "entry " << i;
    }
  }
  // The window's own palette is the band palette.
  const PALETTE previous = window->CHANGEPALETTE(PALETTE());
  EXPECT_EQ(previous.GETENTRYCOUNT(), 40);
  EXPECT_EQ(previous.GETCOLOR(3), palette.GETCOLOR(3));
}

TEST_F(InstallAppWindowTest, DrawsWithAnInvisiblePenAndTheBannerFont) {
  EXPECT_EQ(window->GETPEN().GETSTYLE(), PEN_NULL);
  const Font& font = window->GETFONT();
  EXPECT_EQ(font.GETFAMILY(), FAMILY_SWISS);
  EXPECT_EQ(font.GETCOLOR(), Color(COL_WHITE));
  // Width 0 leaves the width of the glyphs to the font; only the height follows the screen.
  EXPECT_EQ(font.GETSIZE(), Size(0, screen->fontHeight));
  EXPECT_EQ(font.GETWEIGHT(), WEIGHT_BOLD);
  EXPECT_TRUE(font.ISSHADOW());
  EXPECT_TRUE(font.ISTRANSPARENT());
  EXPECT_TRUE(font.ISITALIC());
  EXPECT_EQ(window->bannerFont.GETSIZE(), font.GETSIZE());
}

// Each row shows the band that starts on or above it: a band's bottom row
// belongs to the next band, and the bands below the window are not seen.
TEST_F(InstallAppWindowTest, BandsCoverTheWindowRowByRow) {
  window->SHOW();
  const QImage image = RenderWindow(*window);
  ASSERT_EQ(image.height(), screen->height);
  for (int row = 0; row < image.height(); ++row) {
    // With bands of 12 rows, row 443 is in band 36 and row 444 starts band 37. With 20 rows, the
    // last row, 767, is in band 38, so band 39 stays out of sight.
    const int band = row / screen->bandHeight;
    const QRgb expected =
        Rendered(window->bandPalette->GETCOLOR(static_cast<unsigned short>(band)));
    // Only the outermost columns are compared, since the banner covers part of the rows further
    // in. The assertion stops at the first wrong row instead of reporting hundreds.
    ASSERT_EQ(image.pixel(0, row), expected) << "row " << row << " band " << band;
    ASSERT_EQ(image.pixel(image.width() - 1, row), expected) << "row " << row << " band " << band;
  }
  EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(0, image.height() - 1), qRgb(0, 0, 0));
  // The last blue band ends just above the first black one.
  const int lastBlueRow = 37 * screen->bandHeight - 1;
  EXPECT_NE(image.pixel(0, lastBlueRow), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(0, lastBlueRow + 1), qRgb(0, 0, 0));
}

// Draws the two banner lines at given places over black, as a reference.
class BannerReference : public WorkWindow {
 public:
  BannerReference(const Font& font, Point first, Point second)
      : WorkWindow(nullptr, 0), first_(first), second_(second) {
    // As large as the installer window, so that pixel positions in the two renderings can be
    // compared directly.
    CHANGESIZEPIXEL(SYSTEM::GETSCREENSIZEPIXEL());
    CHANGEPEN(Pen(PEN_NULL));
    CHANGEFONT(font);
  }
  void Paint(const Rectangle&) override {
    const Size size = GETOUTPUTSIZEPIXEL();
    CHANGEFILLINBRUSH(Brush(Color(0, 0, 0)));
    DRAWRECT(Rectangle(Point(0, 0), size));
    DRAWTEXT(first_, String("Brenvale"));
    DRAWTEXT(second_, String("Software"));
  }

 private:
  Point first_, second_;
};

// The pixels that the glyphs cover fully: pure white whatever lies below.
std::vector<QPoint> WhitePixels(const QImage& image) {
  // Points are gathered row by row, so two images with the same white pixels give equal vectors.
  std::vector<QPoint> points;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == qRgb(255, 255, 255)) points.emplace_back(x, y);
  return points;
}

TEST_F(InstallAppWindowTest, BannerLinesStandOneTextHeightApartNearTheTopLeft) {
  const Size text = window->GETTEXTSIZE(String("Brenvale"));
  // Both lines share the x that follows from the width of the first. A text of 200 x 55 on 640x480
  // would give x = 440 / 10 = 44 and y = 425 / 15 = 28, with the second line at 83.
  const long x = (screen->width - text.Width()) / 10;
  const long y = (screen->height - text.Height()) / 15;
  BannerReference reference(window->GETFONT(), Point(x, y), Point(x, y + text.Height()));
  reference.SHOW();
  window->SHOW();

  const std::vector<QPoint> drawn = WhitePixels(RenderWindow(*window));
  const std::vector<QPoint> expected = WhitePixels(RenderWindow(reference));
  // Without this check two renderings with no text at all would count as equal.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(drawn, expected);
  // Both lines have ink, each inside its own text height.
  bool firstLine = false, secondLine = false;
  for (const QPoint& p : drawn) {
    firstLine |= p.y() >= y && p.y() < y + text.Height();
    secondLine |= p.y() >= y + text.Height() && p.y() < y + 2 * text.Height();
  }
  EXPECT_TRUE(firstLine);
  EXPECT_TRUE(secondLine);
}

TEST_F(InstallAppWindowTest, CopyPictureIsPlacedOnceAndChangesOnlyItsBitmap) {
  window->SHOW();
  window->SetCopyBitmap(Bitmap(ResId(kFirstCopyPicture)));
  FixedBitmap* picture = window->copyBitmap;
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->ISVISIBLE());
  EXPECT_EQ(picture->GETSIZEPIXEL(), Size(332, 262));
  EXPECT_EQ(picture->Widget()->pos(), QPoint(screen->copyPlace.X(), screen->copyPlace.Y()));
  // The bitmap is one row taller than the control, so its last row, 262, is not seen. That is why
  // the sample points below end at row 261.
  EXPECT_EQ(picture->GETBITMAP().GETSIZEPIXEL(), Size(332, 263));

  const Bitmap third{ResId(kThirdCopyPicture)};
  ASSERT_NE(third.Image(), nullptr);
  window->SetCopyBitmap(third);
  EXPECT_EQ(window->copyBitmap, picture);
  EXPECT_EQ(ChildCount(), 1);
  EXPECT_EQ(picture->Widget()->pos(), QPoint(screen->copyPlace.X(), screen->copyPlace.Y()));
  // This compares the identity of the image, not its pixels: the control must share the image of
  // the bitmap it was given.
  EXPECT_EQ(picture->GETBITMAP().Image(), third.Image());

  // The picture shows on the window at its place.
  const QImage image = RenderWindow(*window);
  const QImage bitmap = third.Image()->convertToFormat(QImage::Format_RGB32);
  const QPoint place(screen->copyPlace.X(), screen->copyPlace.Y());
  // The four corners and the centre of the visible 332 x 262 pixels; a picture shifted or scaled
  // would show there.
  for (const QPoint p :
       {QPoint(0, 0), QPoint(331, 0), QPoint(0, 261), QPoint(331, 261), QPoint(166, 131)})
    EXPECT_EQ(image.pixel(place + p), bitmap.pixel(p)) << p.x() << "," << p.y();
}

TEST_F(InstallAppWindowTest, HideCopyBitmapRemovesThePictureAndANewOneComesBack) {
  window->HideCopyBitmap();  // no picture: nothing happens
  EXPECT_EQ(window->copyBitmap, nullptr);
  EXPECT_EQ(ChildCount(), 0);

  window->SetCopyBitmap(Bitmap(ResId(kSecondCopyPicture)));
  ASSERT_NE(window->copyBitmap, nullptr);
  window->HideCopyBitmap();
  // No events are processed between the call and these checks, so the control must be gone at
  // once, not at a later turn of the message loop.
  EXPECT_EQ(window->copyBitmap, nullptr);
  EXPECT_EQ(ChildCount(), 0);

  window->SetCopyBitmap(Bitmap(ResId(kThirdCopyPicture)));
  ASSERT_NE(window->copyBitmap, nullptr);
  EXPECT_EQ(ChildCount(), 1);
  EXPECT_EQ(window->copyBitmap->Widget()->pos(),
            QPoint(screen->copyPlace.X(), screen->copyPlace.Y()));
}

TEST_F(InstallAppWindowTest, DestroyingTheWindowRemovesThePicture) {
  window->SetCopyBitmap(Bitmap(ResId(kFirstCopyPicture)));
  QWidget* picture = window->copyBitmap->Widget();
  // The signal clears the local pointer when the widget is destroyed, so the test learns of it
  // without touching the dead widget.
  QObject::connect(picture, &QObject::destroyed, [&picture] { picture = nullptr; });
  window.reset();
  EXPECT_EQ(picture, nullptr);
}

TEST_F(InstallAppWindowTest, CloseHidesTheWindowAndEndsTheMessageLoop) {
  window->SHOW();
  // The first event proves that dispatch works before the close; otherwise the missing second
  // event would prove nothing.
  app.POSTUSEREVENT(1);
  app.RESCHEDULE();
  ASSERT_EQ(app.events, std::vector<unsigned long>{1});

  EXPECT_TRUE(window->Close());
  EXPECT_FALSE(window->ISVISIBLE());
  app.POSTUSEREVENT(2);
  app.RESCHEDULE();  // after the quit request nothing is dispatched
  EXPECT_EQ(app.events, std::vector<unsigned long>{1});
}

}  // namespace
