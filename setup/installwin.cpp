/*
 * Paints the installer's full-screen backdrop and owns the picture shown on top of it. The
 * constructor sizes the window to the screen, then InitPaint prepares the palette, pen and font
 * that Paint relies on at each redraw. The copy picture is a separate control, created on demand
 * by SetCopyBitmap and deleted by HideCopyBitmap, so a null copyBitmap is a normal state.
 */
#include "setup/installwin.h"

#include <new>

namespace {

const unsigned short ICON_MAIN = 256;

// The copy picture's size in pixels.
const long COPY_BITMAP_WIDTH = 332;
const long COPY_BITMAP_HEIGHT = 262;

}  // namespace

InstallAppWindow::InstallAppWindow(Window* parent, unsigned short style)
    : WorkWindow(parent, style),
      listFilePath(nullptr),
      sourceDir(nullptr),
      bandPalette(nullptr),
      bandCount(40),
      copyBitmap(nullptr),
      installPath(String("C:\\QUB13\\"), 0),
      installQub(1),
      installHlp(1),
      installEx(1) {
  CHANGEICON(Icon(ResId(ICON_MAIN)));
  SETTEXT(String("QUB V1.3 Installation"));
  CHANGESIZEPIXEL(SYSTEM::GETSCREENSIZEPIXEL());
  CHANGEPOSPIXEL(Point(0, 0));
  // Has to come after the initializers have run, because InitPaint divides by bandCount.
  InitPaint();
}

InstallAppWindow::~InstallAppWindow() {
  HideCopyBitmap();
  // The window keeps its own copy of the palette; ours is no longer read.
  delete bandPalette;
  bandPalette = nullptr;
}

void InstallAppWindow::InitPaint() {
  // If this allocation fails, bandPalette stays null and Paint leaves the bands out but still
  // draws the banner.
  bandPalette = new (std::nothrow) PALETTE(static_cast<unsigned short>(bandCount));
  if (bandPalette) {
    // b full-blue bands at the top and b black ones at the bottom; the
    // bands between fade from blue to black in equal steps.
    const int32_t b = bandCount / 20;
    // The division is done in whole numbers. With 40 bands, b is 2 and step is 65535 / 35 = 1872,
    // so band 2 gets 35 * 1872 = 65520 and band 37 gets exactly 0. bandCount must be at least 2,
    // or the divisor is 0.
    const double step = 65535 / (bandCount - 2 * b - 1);
    for (int32_t i = 0; i < b; ++i)
      bandPalette->CHANGECOLOR(static_cast<unsigned short>(i), Color(0, 0, 65535));
    for (int32_t i = b; i <= bandCount - b - 1; ++i) {
      const long double blue = static_cast<long double>(bandCount - b - 1 - i) * step;
      bandPalette->CHANGECOLOR(static_cast<unsigned short>(i),
                               Color(0, 0, static_cast<unsigned short>(blue)));
    }
    for (int32_t i = bandCount - b; i < bandCount; ++i)
      bandPalette->CHANGECOLOR(static_cast<unsigned short>(i), Color(0, 0, 0));
    CHANGEPALETTE(*bandPalette);
  }

  // With no pen the rectangles in Paint get no outline, so no lines show between the bands.
  CHANGEPEN(Pen(PEN_NULL));

  bannerFont.CHANGEFAMILY(FAMILY_SWISS);
  bannerFont.CHANGECOLOR(Color(COL_WHITE));
  bannerFont.CHANGESIZE(Size(0, SYSTEM::GETSCREENSIZEPIXEL().Height() / 10));
  bannerFont.CHANGEWEIGHT(WEIGHT_BOLD);
  bannerFont.CHANGESHADOW(TRUE);
  bannerFont.CHANGETRANSPARENT(TRUE);
  bannerFont.CHANGEITALIC(TRUE);
  CHANGEFONT(bannerFont);
}

void InstallAppWindow::Paint(const Rectangle&) {
  const Size output = GETOUTPUTSIZEPIXEL();
  const long width = output.Width();
  const long height = output.Height();

  // Bands are whole pixels high, rounded up, so that they reach the
  // bottom; each band's bottom row is painted over by the next band.
  if (bandPalette) {
    // For a height of 768, 768 / 40 is 19 with 8 left over, so each band is 20 high and the last
    // one starts at 780, below the visible area.
    long bandHeight = height / bandCount;
    if (height % bandCount != 0) ++bandHeight;
    for (int32_t i = 0; i < bandCount; ++i) {
      CHANGEFILLINBRUSH(Brush(bandPalette->GETCOLOR(static_cast<unsigned short>(i)), BRUSH_SOLID));
      DRAWRECT(Rectangle(Point(0, i * bandHeight), Point(width - 1, (i + 1) * bandHeight)));
    }
  }

  bannerText = String("Brenvale");
  const Size textSize = GETTEXTSIZE(bannerText);
  // Both banner lines start at this x, which comes from the first word's width, so they stay
  // left-aligned with each other.
  const long x = (width - textSize.Width()) / 10;
  const long y = (height - textSize.Height()) / 15;
  DRAWTEXT(Point(x, y), bannerText);
  bannerText = String("Software");
  DRAWTEXT(Point(x, y + textSize.Height()), bannerText);
}

void InstallAppWindow::SetCopyBitmap(const Bitmap& bitmap) {
  if (!copyBitmap) {
    copyBitmap = new (std::nothrow) FixedBitmap(this, static_cast<unsigned short>(0));
    if (copyBitmap) {
      copyBitmap->CHANGESIZEPIXEL(Size(COPY_BITMAP_WIDTH, COPY_BITMAP_HEIGHT));
      const Size screen = SYSTEM::GETSCREENSIZEPIXEL();
      const Size own = copyBitmap->GETOUTPUTSIZEPIXEL();
      // Seven eighths of the free width from the left and a third of the free height from the top.
      // On a screen 1024 wide, with the control 332 wide, x is 7 * (692 / 8) = 602.
      copyBitmap->CHANGEPOSPIXEL(
          Point(7 * ((screen.Width() - own.Width()) / 8), (screen.Height() - own.Height()) / 3));
      copyBitmap->SHOW();
    }
  }
  if (copyBitmap) copyBitmap->CHANGEBITMAP(bitmap);
}

void InstallAppWindow::HideCopyBitmap() {
  if (copyBitmap) {
    delete copyBitmap;
    copyBitmap = nullptr;
  }
}

BOOL InstallAppWindow::Close() { return SYSWIN::Close(); }
