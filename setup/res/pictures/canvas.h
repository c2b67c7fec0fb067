// A paletted drawing surface of 16 colours with the few primitives the
// installer's pictures need.
#ifndef SETUP_RES_PICTURES_CANVAS_H
#define SETUP_RES_PICTURES_CANVAS_H

#include <cstdint>
#include <vector>

struct Rgb {
  std::uint8_t r, g, b;
};

// A one-bit image: which pixels a shape or a text covers.
struct Mask {
  int width = 0, height = 0;
  std::vector<std::uint8_t> bits;
  Mask(int w, int h) : width(w), height(h), bits(std::size_t(w) * h, 0) {}
  bool at(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && bits[std::size_t(y) * width + x];
  }
  void set(int x, int y) {
    if (x >= 0 && y >= 0 && x < width && y < height) bits[std::size_t(y) * width + x] = 1;
  }
};

class Canvas {
 public:
  Canvas(int width, int height, std::uint8_t background);

  int width() const { return width_; }
  int height() const { return height_; }
  std::uint8_t at(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

  void plot(int x, int y, std::uint8_t colour);
  // Edges inclusive.
  void fillRect(int left, int top, int right, int bottom, std::uint8_t colour);
  void frameRect(int left, int top, int right, int bottom, std::uint8_t colour);
  // A raised (or sunken) box edge: light on the top and left, dark below.
  void bevel(int left, int top, int right, int bottom, std::uint8_t light, std::uint8_t dark);
  // Top to bottom through the given colour ramp, ordered-dithered between
  // neighbouring steps.
  void gradient(int left, int top, int right, int bottom, const std::vector<std::uint8_t>& ramp);
  void fillEllipse(int cx, int cy, int rx, int ry, std::uint8_t colour);
  // A closed polygon, filled by the even-odd rule at pixel centres.
  void fillPolygon(const std::vector<std::pair<double, double>>& points, std::uint8_t colour);
  void thickLine(double x0, double y0, double x1, double y1, double width, std::uint8_t colour);
  // Paints every covered pixel of the mask with its top left at (x, y).
  void stamp(const Mask& mask, int x, int y, std::uint8_t colour);

 private:
  int width_, height_;
  std::vector<std::uint8_t> pixels_;
};

#endif
