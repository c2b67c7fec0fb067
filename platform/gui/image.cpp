/*
 * Finds a picture's compiled-in bytes through the resource manager and decodes them with Qt at
 * construction, so later calls only read the result. A failed lookup or decode leaves a null image
 * pointer, which SizeOf reports as 0 x 0.
 */
#include "platform/gui/image.h"

#include <QImage>

#include "platform/gui/resmgr.h"

namespace {

// Decodes a picture with Qt's image readers.
std::shared_ptr<const QImage> Decode(const SystemImage* picture, const char* format) {
  if (!picture) return nullptr;
  auto image = std::make_shared<QImage>();
  if (!image->loadFromData(picture->data, static_cast<int>(picture->size), format)) return nullptr;
  return image;
}

Size SizeOf(const std::shared_ptr<const QImage>& image) {
  return image ? Size(image->width(), image->height()) : Size();
}

}  // namespace

Bitmap::Bitmap(const ResId& id)
    : image_(Decode(RESMGR::FindImage(id.WithDefaultType(RSC_BITMAP)), "BMP")) {}

Bitmap Bitmap::FromSystemBitmap(unsigned short systemId) {
  Bitmap bitmap;
  // The id goes straight to the image table, skipping the bitmap record that the constructor
  // resolves first.
  bitmap.image_ = Decode(RESMGR::FindSystemImage(false, systemId), "BMP");
  return bitmap;
}

Size Bitmap::GETSIZEPIXEL() const { return SizeOf(image_); }

Icon::Icon(const ResId& id)
    : image_(Decode(RESMGR::FindImage(id.WithDefaultType(RSC_ICON)), "ICO")) {}

Size Icon::GETSIZEPIXEL() const { return SizeOf(image_); }
