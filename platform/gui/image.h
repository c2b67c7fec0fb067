// Bitmaps and icons loaded from the program's resources.
#ifndef PLATFORM_GUI_IMAGE_H
#define PLATFORM_GUI_IMAGE_H

#include <memory>

#include "platform/gui/geometry.h"
#include "platform/gui/resid.h"

class QImage;

// A picture held by value; copies share the pixels. A bitmap whose
// resource is missing or unreadable is empty (size 0 x 0).
class Bitmap {
 public:
  Bitmap() = default;
  explicit Bitmap(const ResId& id);
  // The system bitmap of that id itself, as a FixedBitmap record names it.
  static Bitmap FromSystemBitmap(unsigned short systemId);
  Size GETSIZEPIXEL() const;
  const QImage* Image() const { return image_.get(); }

 private:
  std::shared_ptr<const QImage> image_;
};

class Icon {
 public:
  Icon() = default;
  explicit Icon(const ResId& id);
  Size GETSIZEPIXEL() const;
  const QImage* Image() const { return image_.get(); }

 private:
  std::shared_ptr<const QImage> image_;
};

#endif
