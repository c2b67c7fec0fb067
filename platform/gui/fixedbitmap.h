// A control that shows a bitmap at its top left, unscaled.
#ifndef PLATFORM_GUI_FIXEDBITMAP_H
#define PLATFORM_GUI_FIXEDBITMAP_H

#include "platform/gui/control.h"
#include "platform/gui/image.h"

class FixedBitmap : public Control {
 public:
  // From its record: shows the system bitmap that the record names.
  FixedBitmap(Window* parent, const ResId& id);
  FixedBitmap(Window* parent, unsigned short style);

  // Shows another bitmap and returns the previous one.
  Bitmap CHANGEBITMAP(const Bitmap& bitmap);
  const Bitmap& GETBITMAP() const { return bitmap_; }

  void Paint(const Rectangle& area) override;

 private:
  Bitmap bitmap_;
};

#endif
