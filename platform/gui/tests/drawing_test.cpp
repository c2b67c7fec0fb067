// Drawing through the output device: rectangles with inclusive edges, the
// invisible pen, the not-xor raster operation, text cells, the background
// brush, and painting at once on INVALIDATE and UPDATE.
#include <QImage>

#include "platform/gui/tests/gui_fixture.h"

namespace {

// A control that runs the test's drawing in its Paint.
class Canvas : public Control {
 public:
  // An empty draw is allowed: Paint then only counts. The fixed size of 40 by 30 makes (39, 29)
  // the last pixel, and the tests use these edges in their coordinates.
  Canvas(Window* parent, std::function<void(Canvas&)> draw)
      : Control(parent, static_cast<unsigned short>(0)), draw_(std::move(draw)) {
    CHANGESIZEPIXEL(Size(40, 30));
  }
  // The count goes up on each call, even without a drawing function, so tests can tell how often
  // the canvas was painted. The area argument is ignored and the whole drawing is repeated.
  void Paint(const Rectangle&) override {
    ++paints;
    if (draw_) draw_(*this);
  }
  int paints = 0;

 private:
  std::function<void(Canvas&)> draw_;
};

// Colour parts have 16 bits, and the shift keeps the high byte, so 0x8080 becomes 0x80. qRgb also
// sets full alpha, so callers mask the result with 0xFFFFFF before comparing it with At.
QRgb Rgb(ColorName name) {
  const Color c(name);
  return qRgb(c.GETRED() >> 8, c.GETGREEN() >> 8, c.GETBLUE() >> 8);
}

QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

class DrawingTest : public GuiTest {
 protected:
  // The white brush is set before rendering, so pixels that draw leaves alone read as white. The
  // callback runs while the canvas is rendered, so what it captures by reference is ready once
  // Draw returns.
  QImage Draw(std::function<void(Canvas&)> draw) {
    Canvas canvas(appWindow.get(), draw);
    canvas.CHANGEBACKGROUNDBRUSH(Brush(Color(COL_WHITE)));
    return RenderWindow(canvas);
  }
};

TEST_F(DrawingTest, RectangleCoversBothCornersWithItsOutline) {
  const QImage image = Draw([](Canvas& c) {
    c.CHANGEFILLINBRUSH(Brush(Color(COL_RED)));
    c.CHANGEPEN(Pen(Color(COL_BLUE)));
    // Both corners belong to the rectangle: columns 2 to 6 and rows 3 to 8, which is 5 by 6
    // pixels. The checks at (7, 8), (6, 9) and (1, 3) lie one pixel outside and must stay white.
    c.DRAWRECT(Rectangle(Point(2, 3), Point(6, 8)));
  });
  EXPECT_EQ(At(image, 2, 3), Rgb(COL_BLUE) & 0xFFFFFF);
  EXPECT_EQ(At(image, 6, 8), Rgb(COL_BLUE) & 0xFFFFFF);
  EXPECT_EQ(At(image, 6, 3), Rgb(COL_BLUE) & 0xFFFFFF);
  EXPECT_EQ(At(image, 4, 5), Rgb(COL_RED) & 0xFFFFFF);
  EXPECT_EQ(At(image, 7, 8), Rgb(COL_WHITE) & 0xFFFFFF);
  EXPECT_EQ(At(image, 6, 9), Rgb(COL_WHITE) & 0xFFFFFF);
  EXPECT_EQ(At(image, 1, 3), Rgb(COL_WHITE) & 0xFFFFFF);
}

TEST_F(DrawingTest, InvisiblePenFillsWithoutOutline) {
  const QImage image = Draw([](Canvas& c) {
    c.CHANGEFILLINBRUSH(Brush(Color(0, 0, 0x8080)));
    c.CHANGEPEN(Pen(PEN_NULL));
    // Without an outline the fill itself has to reach the inclusive corners, here all 40 columns
    // and rows 0 to 4. Row 5 is the first one left white.
    c.DRAWRECT(Rectangle(Point(0, 0), Point(39, 4)));
  });
  for (int x : {0, 20, 39})
    for (int y : {0, 4}) EXPECT_EQ(At(image, x, y), qRgb(0, 0, 0x80) & 0xFFFFFF) << x << "," << y;
  EXPECT_EQ(At(image, 0, 5), Rgb(COL_WHITE) & 0xFFFFFF);
}

TEST_F(DrawingTest, NotXorInvertsUnderBlackAndLeavesPixelsUnderWhite) {
  const QImage image = Draw([](Canvas& c) {
    c.CHANGEPEN(Pen(PEN_NULL));
    c.CHANGEFILLINBRUSH(Brush(Color(COL_BLUE)));
    c.DRAWRECT(Rectangle(Point(0, 0), Point(19, 29)));
    // From here each pixel becomes ~(source ^ destination). Black is 0, so it inverts: blue
    // 0x000080 turns into 0xFFFF7F and white into black. White is all ones and leaves the pixel as
    // it was. The blue area has to be drawn before this switch to land unmixed.
    c.CHANGERASTEROP(ROP_NOTXOR);
    c.CHANGEFILLINBRUSH(Brush(Color(COL_BLACK)));
    c.DRAWRECT(Rectangle(Point(0, 0), Point(9, 9)));    // over blue
    c.DRAWRECT(Rectangle(Point(20, 0), Point(29, 9)));  // over white
    c.CHANGEFILLINBRUSH(Brush(Color(COL_WHITE)));
    // This band crosses the blue columns 0 to 19 and the white ones beyond, so row 15 tests the
    // white brush over both.
    c.DRAWRECT(Rectangle(Point(0, 10), Point(39, 19)));
  });
  EXPECT_EQ(At(image, 5, 5), ~Rgb(COL_BLUE) & 0xFFFFFF);
  EXPECT_EQ(At(image, 25, 5), Rgb(COL_BLACK) & 0xFFFFFF);
  EXPECT_EQ(At(image, 5, 15), Rgb(COL_BLUE) & 0xFFFFFF);
  EXPECT_EQ(At(image, 25, 15), Rgb(COL_WHITE) & 0xFFFFFF);
  EXPECT_EQ(At(image, 5, 25), Rgb(COL_BLUE) & 0xFFFFFF);  // undrawn
}

TEST_F(DrawingTest, OpaqueTextFillsItsCellFromTheTopLeft) {
  Size cell;
  const QImage image = Draw([&](Canvas& c) {
    Font font = c.GETFONT();
    font.CHANGETRANSPARENT(FALSE);
    font.CHANGEFILLCOLOR(Color(COL_RED));
    font.CHANGECOLOR(Color(COL_BLACK));
    c.CHANGEFONT(font);
    // The size depends on the font, so it is measured after CHANGEFONT and inside the callback
    // that draws with the same font.
    cell = c.GETTEXTSIZE(String("i"));
    c.DRAWTEXT(Point(3, 4), String("i"));
  });
  // The edge checks below compute positions from the cell size; with a height of 0 the last row, 4
  // + 0 - 1, would lie above the first. The assertions stop the test before that.
  ASSERT_GT(cell.Width(), 0);
  ASSERT_GT(cell.Height(), 0);
  const QRgb red = Rgb(COL_RED) & 0xFFFFFF, white = Rgb(COL_WHITE) & 0xFFFFFF;
  EXPECT_EQ(At(image, 3, 4), red);
  EXPECT_EQ(At(image, 3, 4 + cell.Height() - 1), red);
  EXPECT_EQ(At(image, 2, 4), white);
  EXPECT_EQ(At(image, 3, 3), white);
  EXPECT_EQ(At(image, 3 + cell.Width(), 4), white);
  EXPECT_EQ(At(image, 3, 4 + cell.Height()), white);
}

TEST_F(DrawingTest, TextSizeGrowsWithTheText) {
  Canvas canvas(appWindow.get(), nullptr);
  const Size one = canvas.GETTEXTSIZE(String("0%"));
  const Size three = canvas.GETTEXTSIZE(String("100%"));
  EXPECT_GT(three.Width(), one.Width());
  EXPECT_EQ(three.Height(), one.Height());
  EXPECT_EQ(canvas.GETTEXTSIZE(String("")).Width(), 0);
}

TEST_F(DrawingTest, PaintFindsItsAreaFilledWithTheBackgroundBrush) {
  // The callback draws nothing, so green in both far corners can come only from the background
  // brush.
  Canvas canvas(appWindow.get(), [](Canvas&) {});
  canvas.CHANGEBACKGROUNDBRUSH(Brush(Color(COL_GREEN)));
  const QImage image = RenderWindow(canvas);
  EXPECT_EQ(At(image, 0, 0), Rgb(COL_GREEN) & 0xFFFFFF);
  EXPECT_EQ(At(image, 39, 29), Rgb(COL_GREEN) & 0xFFFFFF);
}

TEST_F(DrawingTest, InvalidateThenUpdatePaintsAtOnce) {
  appWindow->SHOW();
  Canvas canvas(appWindow.get(), nullptr);
  canvas.SHOW();
  // Paints caused by showing the window are dispatched here, before the count is taken; otherwise
  // they could be added to the single paint expected below.
  app.RESCHEDULE();  // the window system shows it
  const int before = canvas.paints;
  canvas.INVALIDATE();
  // No loop runs between INVALIDATE and the check, so the extra paint has to happen within this
  // call.
  canvas.UPDATE();
  EXPECT_EQ(canvas.paints, before + 1);
  canvas.DRAWRECT(Rectangle(Point(0, 0), Point(5, 5)));  // outside Paint: nothing
}

}  // namespace
