// Brushes that fill and pens that outline what an output device draws.
#ifndef PLATFORM_GUI_BRUSHPEN_H
#define PLATFORM_GUI_BRUSHPEN_H

#include "platform/gui/color.h"

enum BrushStyle : unsigned short {
  BRUSH_NULL = 0,  // fills nothing
  BRUSH_SOLID = 1,
};

class Brush {
 public:
  Brush() = default;  // solid white
  explicit Brush(const Color& color, unsigned short style = BRUSH_SOLID)
      : color_(color), style_(style) {}
  const Color& GETCOLOR() const { return color_; }
  unsigned short GETSTYLE() const { return style_; }

 private:
  Color color_{COL_WHITE};
  unsigned short style_ = BRUSH_SOLID;
};

enum PenStyle : unsigned short {
  PEN_NULL = 0,  // invisible: nothing is outlined
  PEN_SOLID = 1,
};

// Pens are one pixel wide.
class Pen {
 public:
  Pen() = default;  // solid black
  explicit Pen(unsigned short style) : style_(style) {}
  explicit Pen(const Color& color, unsigned short style = PEN_SOLID)
      : color_(color), style_(style) {}
  const Color& GETCOLOR() const { return color_; }
  unsigned short GETSTYLE() const { return style_; }

 private:
  Color color_{COL_BLACK};
  unsigned short style_ = PEN_SOLID;
};

#endif
