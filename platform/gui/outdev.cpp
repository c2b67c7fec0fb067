/*
 * Keeps a window's drawing settings and applies them to the painter of the paint in progress. The
 * change methods swap in a new value and return the old one, so a caller can restore it, and they
 * work without a painter. Both drawing methods set the raster operation anew and read the other
 * settings at the time of the call.
 */
#include "platform/gui/outdev.h"

#include <QFontMetrics>
#include <QPainter>
#include <utility>

#include "platform/gui/qtconvert.h"

Font OutputDevice::CHANGEFONT(const Font& font) { return std::exchange(font_, font); }
Pen OutputDevice::CHANGEPEN(const Pen& pen) { return std::exchange(pen_, pen); }
Brush OutputDevice::CHANGEFILLINBRUSH(const Brush& brush) {
  return std::exchange(fillBrush_, brush);
}
Brush OutputDevice::CHANGEBACKGROUNDBRUSH(const Brush& brush) {
  return std::exchange(backgroundBrush_, brush);
}
unsigned short OutputDevice::CHANGERASTEROP(unsigned short rasterOp) {
  return std::exchange(rasterOp_, rasterOp);
}

void OutputDevice::ApplyRasterOp() const {
  // With ROP_NOTXOR, drawing the same colour twice restores the pixel: source F0 on 3C gives 33,
  // and F0 on 33 gives 3C again. Other values paint over.
  painter_->setCompositionMode(rasterOp_ == ROP_NOTXOR ? QPainter::RasterOp_NotSourceXorDestination
                                                       : QPainter::CompositionMode_SourceOver);
}

void OutputDevice::DRAWRECT(const Rectangle& rect) {
  // Corners are inclusive, so right equal to left is one pixel wide and still drawn; only a
  // smaller right or bottom means empty.
  if (!painter_ || rect.Right() < rect.Left() || rect.Bottom() < rect.Top()) return;
  ApplyRasterOp();
  const QRect area = ToQRect(rect);
  if (fillBrush_.GETSTYLE() != BRUSH_NULL)
    painter_->fillRect(area, ToQColor(fillBrush_.GETCOLOR()));
  if (pen_.GETSTYLE() == PEN_NULL) return;
  // The outline: one-pixel edges inside the rectangle, each pixel drawn
  // once so that raster operations see every pixel a single time.
  const QColor outline = ToQColor(pen_.GETCOLOR());
  // A 4 x 3 outline is two rows of 4 pixels plus one pixel on each side, 10 in all. The sides skip
  // the corner rows, and the guards drop edges that would coincide.
  painter_->fillRect(QRect(area.left(), area.top(), area.width(), 1), outline);
  if (area.height() > 1)
    painter_->fillRect(QRect(area.left(), area.bottom(), area.width(), 1), outline);
  if (area.height() > 2) {
    painter_->fillRect(QRect(area.left(), area.top() + 1, 1, area.height() - 2), outline);
    if (area.width() > 1)
      painter_->fillRect(QRect(area.right(), area.top() + 1, 1, area.height() - 2), outline);
  }
}

void OutputDevice::DRAWTEXT(const Point& topLeft, const String& text) {
  if (!painter_) return;
  ApplyRasterOp();
  const QFont font = ToQFont(font_);
  const QFontMetrics metrics(font);
  const QString qtext = ToQString(text);
  const QPoint origin(topLeft.X(), topLeft.Y());
  if (!font_.ISTRANSPARENT())
    painter_->fillRect(QRect(origin, QSize(metrics.horizontalAdvance(qtext), metrics.height())),
                       ToQColor(font_.GETFILLCOLOR()));
  painter_->setFont(font);
  const QPoint baseline = origin + QPoint(0, metrics.ascent());
  if (font_.ISSHADOW()) {
    // The shadow lies below and to the right, by a sixteenth of the height.
    const int offset = qMax(1, metrics.height() / 16);
    // Drawn before the text, which then covers it where they overlap. A height of 40 gives an
    // offset of 2; a height of 10 divides to 0 and is raised to 1.
    painter_->setPen(Qt::black);
    painter_->drawText(baseline + QPoint(offset, offset), qtext);
  }
  painter_->setPen(ToQColor(font_.GETCOLOR()));
  painter_->drawText(baseline, qtext);
}

Size OutputDevice::GETTEXTSIZE(const String& text) const {
  const QFontMetrics metrics(ToQFont(font_));
  return Size(metrics.horizontalAdvance(ToQString(text)), metrics.height());
}
