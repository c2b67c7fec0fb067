// Colours with 16-bit channels, the sixteen named colours, and palettes.
#ifndef PLATFORM_GUI_COLOR_H
#define PLATFORM_GUI_COLOR_H

#include <vector>

// The named colours, in the classic 16-colour order: the eight dark
// colours, then light grey, dark grey and the six bright colours, white.
enum ColorName : unsigned short {
  COL_BLACK = 0,
  COL_BLUE = 1,
  COL_GREEN = 2,
  COL_CYAN = 3,
  COL_RED = 4,
  COL_MAGENTA = 5,
  COL_BROWN = 6,
  COL_LIGHTGRAY = 7,
  COL_GRAY = 8,
  COL_LIGHTBLUE = 9,
  COL_LIGHTGREEN = 10,
  COL_LIGHTCYAN = 11,
  COL_LIGHTRED = 12,
  COL_LIGHTMAGENTA = 13,
  COL_YELLOW = 14,
  COL_WHITE = 15,
};

class Color {
 public:
  Color() = default;  // black
  Color(ColorName name);
  Color(unsigned short red, unsigned short green, unsigned short blue)
      : red_(red), green_(green), blue_(blue) {}
  unsigned short GETRED() const { return red_; }
  unsigned short GETGREEN() const { return green_; }
  unsigned short GETBLUE() const { return blue_; }
  bool operator==(const Color& other) const {
    return red_ == other.red_ && green_ == other.green_ && blue_ == other.blue_;
  }

 private:
  unsigned short red_ = 0, green_ = 0, blue_ = 0;
};

// A table of colours, black until changed.
class PALETTE {
 public:
  PALETTE() = default;
  explicit PALETTE(unsigned short entryCount) : entries_(entryCount) {}
  unsigned short GETENTRYCOUNT() const { return static_cast<unsigned short>(entries_.size()); }
  // Sets an entry and returns its previous colour; an index past the end
  // changes nothing and returns black.
  Color CHANGECOLOR(unsigned short index, const Color& color);
  // The colour of an entry; black for an index past the end.
  Color GETCOLOR(unsigned short index) const;

 private:
  std::vector<Color> entries_;
};

#endif
