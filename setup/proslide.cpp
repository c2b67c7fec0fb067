/*
 * Draws a percentage bar whose label inverts against whatever lies under it. Both constructors
 * share CommonConstructor for the colours and the starting value, and SetPercent then drives
 * Paint.
 */
#include "setup/proslide.h"

ProgressSlider::ProgressSlider(Window* parent, const ResId& id) : Control(parent, id) {
  CommonConstructor();
}

ProgressSlider::ProgressSlider(Window* parent, unsigned short style) : Control(parent, style) {
  CommonConstructor();
}

ProgressSlider::~ProgressSlider() {}

void ProgressSlider::CommonConstructor() {
  percent = 0;
  CHANGEBACKGROUNDBRUSH(Brush(Color(COL_WHITE), BRUSH_SOLID));
  CHANGEFILLINBRUSH(Brush(Color(COL_BLUE), BRUSH_SOLID));
  Font font(GETFONT());
  font.CHANGEFILLCOLOR(Color(COL_WHITE));
  font.CHANGECOLOR(Color(COL_BLACK));
  CHANGEFONT(font);
}

void ProgressSlider::SetPercent(int value) {
  percent = value;
  if (percent > 100) percent = 100;
  if (percent < 0) percent = 0;
  // INVALIDATE marks the control and UPDATE paints it now, so the bar moves even while the caller
  // is busy in a loop.
  INVALIDATE();
  UPDATE();
}

int ProgressSlider::GetPercent() { return percent; }

void ProgressSlider::Paint(const Rectangle&) {
  const String text = String(percent) + String("%");
  const Size textSize = GETTEXTSIZE(text);
  const Size outputSize = GETOUTPUTSIZEPIXEL();

  // Paint leaves the raster operation at ROP_NOTXOR, so it must be set back before the bar is
  // drawn.
  CHANGERASTEROP(ROP_OVERPAINT);
  // At 0 the rectangle would still cover column 0, so it is skipped. At 50 on a width of 201,
  // right is 100.5 cut to 100.
  if (percent != 0) {
    // Extended precision with a double constant; truncated toward zero.
    const long right =
        static_cast<long>(static_cast<long double>(percent) / 100.0 * outputSize.Width());
    DRAWRECT(Rectangle(Point(0, 0), Point(right, outputSize.Height() - 1)));
  }

  const long x = (outputSize.Width() - textSize.Width()) / 2;
  const long y = (outputSize.Height() - textSize.Height()) / 2;
  CHANGERASTEROP(ROP_NOTXOR);
  DRAWTEXT(Point(x, y), text);
}
