/*
 * Holds a bitmap and draws it on the control's surface; changing it invalidates the control so
 * that Paint draws the new one.
 */
#include "platform/gui/fixedbitmap.h"

#include <QImage>
#include <QPainter>
#include <utility>

#include "platform/gui/resource.h"
#include "platform/gui/widgets.h"

FixedBitmap::FixedBitmap(Window* parent, const ResId& id)
    : Control(parent, Find(id, RSC_FIXEDBITMAP), 0) {
  Install(new SurfaceWidget(this, ParentWidget(parent)));
  // Looked up a second time because the base class keeps its record private. With no record or no
  // bitmap in it, the control stays empty.
  if (const ControlResource* record = Find(id, RSC_FIXEDBITMAP); record && record->bitmap)
    bitmap_ = Bitmap::FromSystemBitmap(record->bitmap);
}

FixedBitmap::FixedBitmap(Window* parent, unsigned short style) : Control(parent, nullptr, style) {
  Install(new SurfaceWidget(this, ParentWidget(parent)));
}

Bitmap FixedBitmap::CHANGEBITMAP(const Bitmap& bitmap) {
  Bitmap previous = std::exchange(bitmap_, bitmap);
  INVALIDATE();
  return previous;
}

void FixedBitmap::Paint(const Rectangle&) {
  if (Painter() && bitmap_.Image()) Painter()->drawImage(0, 0, *bitmap_.Image());
}
