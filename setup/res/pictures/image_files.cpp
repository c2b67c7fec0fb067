/*
 * Builds each picture file completely in memory and then writes it in one go. WriteBmp4 and
 * WriteIco4 put their own headers in front of the block from PutDib4, which both formats share,
 * and the icon adds its mask after it. The sizes in the headers are computed beforehand, so they
 * must match what is appended later.
 */
#include "image_files.h"

#include <cstdio>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Low byte first, as both formats require: 0x1234 becomes 34 12.
void Put16(Bytes& out, unsigned value) {
  out.push_back(value & 0xff);
  out.push_back((value >> 8) & 0xff);
}

void Put32(Bytes& out, unsigned value) {
  Put16(out, value & 0xffff);
  Put16(out, value >> 16);
}

// Rows are padded to a multiple of 4 bytes. At 4 bits, 331 pixels need 166 bytes and take 168; at
// 1 bit, 32 pixels take 4.
int RowBytes(int width, int bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

// The information header, the colour table and the 4-bit rows, bottom row
// first. heightField is twice the height in an icon (colour rows + mask).
void PutDib4(Bytes& out, const Canvas& picture, const Palette16& palette, int heightField,
             unsigned imageBytes) {
  Put32(out, 40);
  Put32(out, picture.width());
  Put32(out, heightField);
  Put16(out, 1);  // planes
  Put16(out, 4);  // bits per pixel
  Put32(out, 0);  // no compression
  Put32(out, imageBytes);
  Put32(out, 2835);  // 72 dpi
  Put32(out, 2835);
  Put32(out, 16);  // colours used
  Put32(out, 0);
  // Colour table entries are stored blue first, with a fourth byte of zero.
  for (const Rgb& c : palette) {
    out.push_back(c.b);
    out.push_back(c.g);
    out.push_back(c.r);
    out.push_back(0);
  }
  const int rowBytes = RowBytes(picture.width(), 4);
  for (int y = picture.height() - 1; y >= 0; --y) {
    // Starts zeroed, because the pixels are ORed in, two to a byte with the left one in the high
    // half, and the padding must be zero.
    Bytes row(rowBytes, 0);
    for (int x = 0; x < picture.width(); ++x)
      row[x / 2] |= (picture.at(x, y) & 0x0f) << (x % 2 ? 0 : 4);
    out.insert(out.end(), row.begin(), row.end());
  }
}

bool WriteFile(const std::string& path, const Bytes& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose comes first so that the file is closed even after a short write. It can fail itself
  // when buffered data does not reach the disk.
  return std::fclose(f) == 0 && written;
}

}  // namespace

bool WriteBmp4(const std::string& path, const Canvas& picture, const Palette16& palette) {
  // File header, information header and colour table: 118 bytes, which is also the offset of the
  // pixels.
  const unsigned headers = 14 + 40 + 16 * 4;
  const unsigned imageBytes = RowBytes(picture.width(), 4) * picture.height();
  Bytes out;
  out.push_back('B');
  out.push_back('M');
  Put32(out, headers + imageBytes);
  Put32(out, 0);
  Put32(out, headers);
  PutDib4(out, picture, palette, picture.height(), imageBytes);
  return WriteFile(path, out);
}

bool WriteIco4(const std::string& path, const Canvas& picture, const Palette16& palette,
               const Mask& transparent) {
  const int maskRow = RowBytes(picture.width(), 1);
  const unsigned imageBytes =
      RowBytes(picture.width(), 4) * picture.height() + maskRow * picture.height();
  // For 32 by 32 the colour rows take 512 bytes and the mask 128, so dibBytes is 40 + 64 + 640 =
  // 744.
  const unsigned dibBytes = 40 + 16 * 4 + imageBytes;
  Bytes out;
  Put16(out, 0);  // reserved
  Put16(out, 1);  // icon
  Put16(out, 1);  // one image
  // Width and height have one byte each here, so larger pictures do not fit this field.
  out.push_back(picture.width());
  out.push_back(picture.height());
  out.push_back(16);  // colours
  out.push_back(0);
  Put16(out, 1);  // planes
  Put16(out, 4);  // bits per pixel
  Put32(out, dibBytes);
  // The image starts right after the 6-byte header and its single 16-byte directory entry.
  Put32(out, 6 + 16);
  PutDib4(out, picture, palette, 2 * picture.height(), imageBytes);
  // The mask is stored bottom row first like the colours, with the leftmost pixel in the highest
  // bit.
  for (int y = picture.height() - 1; y >= 0; --y) {
    Bytes row(maskRow, 0);
    for (int x = 0; x < picture.width(); ++x)
      if (transparent.at(x, y)) row[x / 8] |= 0x80 >> (x % 8);
    out.insert(out.end(), row.begin(), row.end());
  }
  return WriteFile(path, out);
}
