// Bitmaps and icons from resources, the fixed bitmap control, colours and
// palettes, and the work window's palette and icon.
#include <QImage>
#include <QWidget>

#include "platform/gui/tests/gui_fixture.h"
#include "platform/gui/tests/test_resources.h"

namespace {

// The test pictures give pixel (x, y) the colour index (x + y) % 16, and
// index i the colour red 255 - 16 i, green 0, blue 16 i.
QRgb PictureColour(int x, int y) {
  // For example, (3, 2) gives index 5, which is red 175 and blue 80. The largest index, 15, gives
  // red 15 and blue 240, so the parts stay within a byte.
  const int i = (x + y) % 16;
  return qRgb(255 - 16 * i, 0, 16 * i);
}

class BitmapDialog : public ModalDialog {
 public:
  // The controls are members, so they are built from the dialog's resource before the constructor
  // body runs. POPCONTEXT therefore comes last, once the controls have read their parts.
  explicit BitmapDialog(Window* parent)
      : ModalDialog(parent, ResId(kBitmapDialog)), picture(this, ResId(1)), ok(this, ResId(1)) {
    RESMGR::POPCONTEXT();
  }
  FixedBitmap picture;
  OKButton ok;
};

using ImageTest = GuiTest;

TEST_F(ImageTest, BitmapsAndIconsComeFromTheirSystemPictures) {
  // The braces matter: with parentheses this line would declare a function taking a ResId
  // parameter named kBitmap.
  const Bitmap bitmap{ResId(kBitmap)};
  ASSERT_EQ(bitmap.GETSIZEPIXEL(), Size(4, 3));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(bitmap.Image()->pixel(x, y), PictureColour(x, y));
  EXPECT_EQ(Bitmap(ResId(kOtherBitmap)).GETSIZEPIXEL(), Size(5, 2));
  EXPECT_EQ(Icon(ResId(kIcon)).GETSIZEPIXEL(), Size(16, 16));
  EXPECT_EQ(Bitmap(ResId(258)).GETSIZEPIXEL(), Size());    // no such record
  EXPECT_EQ(Bitmap(ResId(kIcon)).GETSIZEPIXEL(), Size());  // an icon is no bitmap
}

TEST_F(ImageTest, FixedBitmapShowsItsPictureAtTheTopLeftAndChangesIt) {
  BitmapDialog dialog(appWindow.get());
  QImage shown = RenderWindow(dialog.picture);
  EXPECT_EQ(shown.pixel(0, 0), PictureColour(0, 0));
  EXPECT_EQ(shown.pixel(3, 2), PictureColour(3, 2));
  // CHANGEBITMAP hands back the picture it replaces, which is why the 4 by 3 size is expected
  // here.
  const Bitmap previous = dialog.picture.CHANGEBITMAP(Bitmap(ResId(kOtherBitmap)));
  EXPECT_EQ(previous.GETSIZEPIXEL(), Size(4, 3));
  shown = RenderWindow(dialog.picture);
  // Column 4 lies outside the old picture, which was 4 wide, so only the new one can supply this
  // colour. In the next check row 2 must no longer show the old picture.
  EXPECT_EQ(shown.pixel(4, 1), PictureColour(4, 1));
  EXPECT_NE(shown.pixel(0, 2), PictureColour(0, 2));  // below the 2-row picture
}

TEST_F(ImageTest, FixedBitmapMadeLaterIsHiddenUntilShown) {
  appWindow->SHOW();
  FixedBitmap picture(appWindow.get(), static_cast<unsigned short>(0));
  picture.CHANGESIZEPIXEL(Size(332, 262));
  picture.CHANGEPOSPIXEL(Point(266, 72));
  // The parent is already shown, so the control's own state alone keeps it hidden until SHOW.
  EXPECT_FALSE(picture.ISVISIBLE());
  picture.SHOW();
  EXPECT_TRUE(picture.ISVISIBLE());
  EXPECT_EQ(picture.GETOUTPUTSIZEPIXEL(), Size(332, 262));
  EXPECT_EQ(picture.Widget()->pos(), QPoint(266, 72));
}

TEST_F(ImageTest, NamedColoursFollowTheClassicOrder) {
  struct Case {
    ColorName name;
    unsigned short r, g, b;
  };
  // Parts are given in 16 bits with the byte repeated: 0x80 becomes 0x8080 for the half-bright
  // colours, and 0xFF becomes 0xFFFF.
  const Case cases[] = {
      {COL_BLACK, 0, 0, 0},
      {COL_BLUE, 0, 0, 0x8080},
      {COL_RED, 0x8080, 0, 0},
      {COL_LIGHTGRAY, 0xC0C0, 0xC0C0, 0xC0C0},
      {COL_GRAY, 0x8080, 0x8080, 0x8080},
      {COL_LIGHTBLUE, 0, 0, 0xFFFF},
      {COL_YELLOW, 0xFFFF, 0xFFFF, 0},
      {COL_WHITE, 0xFFFF, 0xFFFF, 0xFFFF},
  };
  for (const Case& c : cases) EXPECT_EQ(Color(c.name), Color(c.r, c.g, c.b)) << c.name;
}

TEST_F(ImageTest, PaletteEntriesAndTheWindowsPaletteAndIcon) {
  PALETTE palette(40);
  EXPECT_EQ(palette.GETENTRYCOUNT(), 40);
  EXPECT_EQ(palette.GETCOLOR(3), Color());
  palette.CHANGECOLOR(2, Color(0, 0, 65520));
  // The setter returns the entry's former colour, which confirms the value stored one line earlier
  // and leaves (0, 0, 1) for the window check below.
  EXPECT_EQ(palette.CHANGECOLOR(2, Color(0, 0, 1)), Color(0, 0, 65520));
  EXPECT_EQ(palette.GETCOLOR(40), Color());  // past the end
  // The window has no palette at first, so the first exchange returns an empty one. The second
  // puts an empty palette in and gets this one back with its entry 2 intact.
  EXPECT_EQ(appWindow->CHANGEPALETTE(palette).GETENTRYCOUNT(), 0);
  EXPECT_EQ(appWindow->CHANGEPALETTE(PALETTE()).GETCOLOR(2), Color(0, 0, 1));
  EXPECT_EQ(appWindow->CHANGEICON(Icon(ResId(kIcon))).GETSIZEPIXEL(), Size());
  EXPECT_FALSE(appWindow->Widget()->windowIcon().isNull());
}

}  // namespace
