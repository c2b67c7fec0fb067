/*
 * Looks up named colours in a sixteen-entry table and gives palettes bounds-checked reads and
 * writes.
 */
#include "platform/gui/color.h"

namespace {

// Channel values of the named colours, in ColorName order.
struct Rgb {
  unsigned short r, g, b;
};
constexpr unsigned short kDark = 0x8080, kLight = 0xC0C0, kFull = 0xFFFF;
constexpr Rgb kNamed[16] = {
    {0, 0, 0},
    {0, 0, kDark},
    {0, kDark, 0},
    {0, kDark, kDark},
    {kDark, 0, 0},
    {kDark, 0, kDark},
    {kDark, kDark, 0},
    {kLight, kLight, kLight},
    {kDark, kDark, kDark},
    {0, 0, kFull},
    {0, kFull, 0},
    {0, kFull, kFull},
    {kFull, 0, 0},
    {kFull, 0, kFull},
    {kFull, kFull, 0},
    {kFull, kFull, kFull},
};

}  // namespace

Color::Color(ColorName name) {
  // The name's value is the table index, so COL_BROWN (6) gets 0x8080, 0x8080, 0. A value of 16 or
  // more leaves the channels at their initial 0, which is black.
  if (name < 16) {
    red_ = kNamed[name].r;
    green_ = kNamed[name].g;
    blue_ = kNamed[name].b;
  }
}

Color PALETTE::CHANGECOLOR(unsigned short index, const Color& color) {
  if (index >= entries_.size()) return Color();
  Color previous = entries_[index];
  entries_[index] = color;
  return previous;
}

Color PALETTE::GETCOLOR(unsigned short index) const {
  return index < entries_.size() ? entries_[index] : Color();
}
