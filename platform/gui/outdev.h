// Drawing state and drawing operations of a window: font, pen, brushes and
// raster operation; rectangles and text. Drawing takes effect while the
// window paints (inside Paint); outside it, drawing calls do nothing.
#ifndef PLATFORM_GUI_OUTDEV_H
#define PLATFORM_GUI_OUTDEV_H

#include "platform/gui/brushpen.h"
#include "platform/gui/font.h"
#include "platform/gui/geometry.h"
#include "platform/tools/str.h"

class QPainter;

enum RasterOp : unsigned short {
  ROP_OVERPAINT = 0,
  ROP_NOTXOR = 5,  // each drawn pixel becomes NOT (source XOR destination)
};

class OutputDevice {
 public:
  OutputDevice() = default;
  OutputDevice(const OutputDevice&) = delete;
  OutputDevice& operator=(const OutputDevice&) = delete;
  virtual ~OutputDevice() = default;

  // Each returns the previous setting.
  Font CHANGEFONT(const Font& font);
  Pen CHANGEPEN(const Pen& pen);
  Brush CHANGEFILLINBRUSH(const Brush& brush);
  Brush CHANGEBACKGROUNDBRUSH(const Brush& brush);
  unsigned short CHANGERASTEROP(unsigned short rasterOp);

  const Font& GETFONT() const { return font_; }
  const Pen& GETPEN() const { return pen_; }
  const Brush& GETFILLINBRUSH() const { return fillBrush_; }
  const Brush& GETBACKGROUNDBRUSH() const { return backgroundBrush_; }
  unsigned short GETRASTEROP() const { return rasterOp_; }

  // Fills the rectangle with the fill-in brush and outlines it with the
  // pen; both corners are inclusive.
  void DRAWRECT(const Rectangle& rect);
  // Draws the text in the font with the top left of its cell at the point.
  void DRAWTEXT(const Point& topLeft, const String& text);
  // Width and height of the text's cell in the current font.
  Size GETTEXTSIZE(const String& text) const;

 protected:
  // The painter of the paint in progress; null outside a paint.
  void SetPainter(QPainter* painter) { painter_ = painter; }
  QPainter* Painter() const { return painter_; }

 private:
  void ApplyRasterOp() const;

  Font font_;
  Pen pen_;
  Brush fillBrush_;
  Brush backgroundBrush_;
  unsigned short rasterOp_ = ROP_OVERPAINT;
  QPainter* painter_ = nullptr;
};

#endif
