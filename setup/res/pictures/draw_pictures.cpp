// Draws the installer's pictures: the welcome logo, the three copy pictures
// and the application icon. Run once by hand; its output is kept in the
// source tree beside it and compiled into the installer.
//
//   draw_pictures OUTDIR
#include <cstdio>
#include <string>

#include "canvas.h"
#include "image_files.h"
#include "pixel_font.h"

namespace {

// The values are indexes into kPalette, so both lists must keep the same order. Sixteen is the
// limit, since the writers store 4 bits per pixel.
enum Colour : std::uint8_t {
  kBlack,
  kNavy,
  kDeepBlue,
  kBlue,
  kMidBlue,
  kBrightBlue,
  kSky,
  kSilver,
  kGrey,
  kDarkGrey,
  kWhite,
  kGold,
  kBronze,
  kGreen,
  kDarkGreen,
  kRed,
};

const Palette16 kPalette = {{
    {0, 0, 0},
    {0, 0, 72},
    {0, 8, 120},
    {0, 24, 168},
    {16, 56, 208},
    {48, 104, 240},
    {120, 168, 255},
    {192, 192, 192},
    {128, 128, 128},
    {72, 72, 72},
    {255, 255, 255},
    {255, 204, 0},
    {168, 112, 0},
    {0, 176, 72},
    {0, 96, 40},
    {216, 40, 32},
}};

// Text with a drop shadow one step down and right per doubling.
void ShadowText(Canvas& c, const std::string& text, int x, int y, TextStyle style, Colour colour) {
  const Mask mask = RenderText(text, style);
  // Whole-number division: the offset is 1 for zero or one doubling and 2 for two. The black copy
  // goes first so that the coloured text covers it.
  const int offset = 1 + style.doublings / 2;
  c.stamp(mask, x + offset, y + offset, kBlack);
  c.stamp(mask, x, y, colour);
}

void CentredText(Canvas& c, const std::string& text, int y, TextStyle style, Colour colour) {
  // Rendered here just for its width; ShadowText renders the text again. The shadow is not counted
  // in the centring.
  const Mask mask = RenderText(text, style);
  ShadowText(c, text, (c.width() - mask.width) / 2, y, style, colour);
}

Canvas DrawLogo() {
  Canvas c(331, 138, kNavy);
  c.gradient(0, 0, 330, 137, {kMidBlue, kBlue, kDeepBlue, kNavy});
  c.frameRect(0, 0, 330, 137, kBlack);
  c.frameRect(3, 3, 327, 134, kGold);

  // Emblem: a gold coin with a slanted B.
  c.fillEllipse(64, 69, 50, 50, kBronze);
  // Each smaller disc covers the middle of the one before. Radius 41 in bronze under radius 39 in
  // gold leaves a ring 2 pixels wide, and the first disc, one pixel off centre, shows more at the
  // lower right.
  c.fillEllipse(63, 68, 47, 47, kGold);
  c.fillEllipse(63, 68, 41, 41, kBronze);
  c.fillEllipse(63, 68, 39, 39, kGold);
  // Three doublings scale by 8, so the 6-column cell becomes 48 wide and the 7 capital rows 56
  // high. Subtracting 24 and 28 centres the letter on (63, 68).
  const Mask b = RenderText("B", {3, 0.18});
  c.stamp(b, 63 - 24 + 3, 68 - 28 + 3, kBronze);
  c.stamp(b, 63 - 24, 68 - 28, kNavy);

  const TextStyle big{2, 0.2};
  // Two doublings make the 9-row cell 36 high, which is the distance between the two lines, 14 and
  // 50.
  ShadowText(c, "Brenvale", 124, 14, big, kWhite);
  ShadowText(c, "Software", 124, 50, big, kSky);
  c.fillRect(124, 92, 316, 93, kGold);
  c.fillRect(124, 94, 316, 94, kBronze);
  ShadowText(c, "QUB V1.3", 124, 104, {1, 0.15}, kGold);
  return c;
}

using Outline = std::vector<std::pair<double, double>>;

// A box whose top right corner is cut off, shrunk by inset on every side.
Outline CutCornerBox(double left, double top, double width, double height, double cut,
                     double inset) {
  const double right = left + width, bottom = top + height;
  // The ends of the cut move by a further inset / 2, which keeps it at 45 degrees and shifts it
  // inwards by about 1.06 times inset. A box drawn at inset 0 and again at inset 2 thus shows a
  // border of nearly even thickness, also along the cut.
  return {{left + inset, top + inset},
          {right - cut - inset / 2, top + inset},
          {right - inset, top + cut + inset / 2},
          {right - inset, bottom - inset},
          {left + inset, bottom - inset}};
}

void DrawFloppy(Canvas& c, int left, int top, const std::string& label) {
  const int size = 84;
  c.fillPolygon(CutCornerBox(left, top, size, size, 10, 0), kBlack);
  c.fillPolygon(CutCornerBox(left, top, size, size, 10, 2), kDarkGrey);
  // Metal shutter with its window.
  c.fillRect(left + 20, top + 2, left + 62, top + 30, kSilver);
  c.bevel(left + 20, top + 2, left + 62, top + 30, kWhite, kGrey);
  c.fillRect(left + 48, top + 7, left + 56, top + 25, kDarkGrey);
  // Paper label.
  c.fillRect(left + 10, top + 40, left + size - 10, top + size - 6, kWhite);
  // Three ruled lines, at top + 64, 69 and 74, below the label text that starts at top + 45.
  for (int y = top + 64; y <= top + size - 10; y += 5)
    c.fillRect(left + 14, y, left + size - 14, y, kSky);
  const Mask text = RenderText(label, {1, 0.0});
  c.stamp(text, left + (size - text.width) / 2 + 1, top + 45, kBlue);
}

void DrawHardDisk(Canvas& c, int left, int top, bool busy) {
  // w and h measure the front face; depth is both the sideways and the upward shift of the back
  // edge. The whole drawing therefore takes 108 by 70 pixels from (left, top).
  const int w = 92, h = 54, depth = 16;
  // Top face, front face, side face.
  c.fillPolygon({{left + 0.0, top + depth + 0.0},
                 {left + depth + 0.0, top + 0.0},
                 {left + w + depth + 0.0, top + 0.0},
                 {left + w + 0.0, top + depth + 0.0}},
                kSilver);
  // Adding 0.0 turns the int coordinates into doubles, which the braces require because they
  // refuse a narrowing conversion.
  c.fillPolygon({{left + w + 0.0, top + depth + 0.0},
                 {left + w + depth + 0.0, top + 0.0},
                 {left + w + depth + 0.0, top + h + 0.0},
                 {left + w + 0.0, top + h + depth + 0.0}},
                kDarkGrey);
  c.fillRect(left, top + depth, left + w - 1, top + h + depth - 1, kGrey);
  c.bevel(left, top + depth, left + w - 1, top + h + depth - 1, kSilver, kBlack);
  for (int y = top + depth + 10; y <= top + depth + 30; y += 6)
    c.fillRect(left + 10, y, left + w - 30, y + 1, kDarkGrey);
  c.fillRect(left + w - 20, top + h + depth - 14, left + w - 12, top + h + depth - 10,
             busy ? kGreen : kDarkGreen);
}

void DrawSheet(Canvas& c, int left, int top) {
  const int w = 22, h = 28;
  c.fillPolygon(CutCornerBox(left, top, w, h, 7, 0), kBlack);
  c.fillPolygon(CutCornerBox(left, top, w, h, 7, 1), kWhite);
  // The folded corner, a triangle that fills the inner side of the cut.
  c.fillPolygon(
      {{left + w - 7.0, top + 1.0}, {left + w - 1.0, top + 7.0}, {left + w - 7.0, top + 7.0}},
      kSilver);
  for (int y = top + 11; y < top + h - 3; y += 4) c.fillRect(left + 4, y, left + w - 5, y, kGrey);
}

void DrawArrow(Canvas& c, int fromX, int toX, int y) {
  // The bronze shape goes first and the smaller gold one over it. The shaft is 9 rows in bronze
  // and 6 in gold, leaving one bronze row above and two below, like a shadow.
  c.fillRect(fromX, y - 4, toX - 14, y + 4, kBronze);
  c.fillPolygon({{toX - 16.0, y - 12.0}, {toX + 0.0, y + 0.0}, {toX - 16.0, y + 13.0}}, kBronze);
  c.fillRect(fromX, y - 3, toX - 15, y + 2, kGold);
  c.fillPolygon({{toX - 15.0, y - 9.0}, {toX - 2.0, y + 0.0}, {toX - 15.0, y + 9.0}}, kGold);
}

void DrawCheckMark(Canvas& c, double x, double y) {
  // Both black strokes come before the green ones; otherwise the second black stroke would cover
  // part of the first green one where they join.
  c.thickLine(x + 2, y + 32, x + 22, y + 52, 16, kBlack);
  c.thickLine(x + 22, y + 52, x + 64, y + 4, 16, kBlack);
  c.thickLine(x, y + 30, x + 20, y + 50, 12, kGreen);
  c.thickLine(x + 20, y + 50, x + 62, y + 2, 12, kGreen);
}

// stage 1..3: the sheets move from the disk to the hard disk and the bar fills.
Canvas DrawCopyPicture(int stage, int height) {
  // stage must be 1, 2 or 3, because it also indexes the captions. The bar and the caption are
  // placed from the bottom edge, so they follow the height, while the drawings keep fixed
  // positions.
  const int w = 332;
  Canvas c(w, height, kNavy);
  // The repeated last colour leaves the lowest third plain navy.
  c.gradient(0, 0, w - 1, height - 1, {kBlue, kDeepBlue, kNavy, kNavy});
  c.bevel(0, 0, w - 1, height - 1, kSky, kBlack);
  c.bevel(1, 1, w - 2, height - 2, kMidBlue, kNavy);

  CentredText(c, "Installing QUB V1.3", 16, {1, 0.15}, kWhite);

  DrawFloppy(c, 22, 62, "QUB");
  DrawHardDisk(c, 206, 76, stage > 1);
  // Drawn before the sheets, so that they appear to travel in front of the arrow.
  DrawArrow(c, 118, 200, 112);
  if (stage == 1) {
    DrawSheet(c, 112, 70);
  } else if (stage == 2) {
    DrawSheet(c, 134, 66);
    DrawSheet(c, 166, 74);
  } else {
    DrawCheckMark(c, 226, 48);
  }

  const int barLeft = 24, barRight = w - 25, barTop = height - 70, barBottom = height - 48;
  c.fillRect(barLeft, barTop, barRight, barBottom, kWhite);
  // Black is passed as the light colour and sky blue as the dark one, which makes the bar look
  // sunken.
  c.bevel(barLeft - 1, barTop - 1, barRight + 1, barBottom + 1, kBlack, kSky);
  // With w = 332 the bar spans 24 to 307, so the fill ends at 118, 212 and 306 for stages 1 to 3.
  // The first two are also the x of the dividers drawn below, and 306 is the last column inside
  // the frame.
  const int filled = barLeft + 1 + (barRight - barLeft - 2) * stage / 3;
  c.gradient(barLeft + 1, barTop + 1, filled, barBottom - 1, {kSky, kBrightBlue, kMidBlue, kBlue});
  for (int i = 1; i < 3; ++i) {
    const int x = barLeft + (barRight - barLeft) * i / 3;
    c.fillRect(x, barTop + 1, x, barBottom - 1, kGrey);
  }

  static const char* const kCaptions[] = {"Reading disk", "Copying files", "Almost done"};
  CentredText(c, kCaptions[stage - 1], height - 36, {1, 0.0}, kGold);
  return c;
}

// The icon: a blue diskette with the product's name on its label.
Canvas DrawIcon(Mask& transparent) {
  // Pixels outside the outline must stay black: Windows combines an icon's transparent pixels with
  // the screen by XOR, and black leaves the screen unchanged.
  Canvas c(32, 32, kBlack);
  const Outline outline = CutCornerBox(1, 1, 30, 30, 5, 0);
  // A scratch canvas that records which pixels the outline covers. The mask gets the opposite, so
  // it must arrive cleared and 32 by 32.
  Canvas shape(32, 32, 0);
  shape.fillPolygon(outline, 1);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (!shape.at(x, y)) transparent.set(x, y);
  c.fillPolygon(outline, kBlack);
  c.fillPolygon(CutCornerBox(1, 1, 30, 30, 5, 1), kMidBlue);
  c.fillRect(8, 2, 23, 11, kSilver);
  c.bevel(8, 2, 23, 11, kWhite, kGrey);
  c.fillRect(18, 4, 21, 9, kNavy);
  c.fillRect(5, 15, 27, 29, kWhite);
  c.fillRect(5, 15, 27, 15, kRed);
  c.stamp(RenderText("QUB", {}), 8, 19, kBlue);
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_pictures OUTDIR\n");
    return 2;
  }
  const std::string dir = std::string(argv[1]) + "/";
  bool ok = WriteBmp4(dir + "logo.bmp", DrawLogo(), kPalette);
  // The call stands before "&& ok" so that the remaining pictures are still written after one has
  // failed. The directory must already exist, since opening a file does not create it.
  ok = WriteBmp4(dir + "copy1.bmp", DrawCopyPicture(1, 263), kPalette) && ok;
  ok = WriteBmp4(dir + "copy2.bmp", DrawCopyPicture(2, 263), kPalette) && ok;
  ok = WriteBmp4(dir + "copy3.bmp", DrawCopyPicture(3, 262), kPalette) && ok;
  Mask transparent(32, 32);
  // Fills the mask as well, so it has to run before WriteIco4.
  const Canvas icon = DrawIcon(transparent);
  ok = WriteIco4(dir + "app.ico", icon, kPalette, transparent) && ok;
  if (!ok) {
    std::fprintf(stderr, "draw_pictures: cannot write into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
