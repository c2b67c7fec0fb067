/*
 * Rasterises simple shapes into one byte per pixel, stored row by row from the top. The shapes end
 * in plot, which drops points outside the picture, so callers may draw over the edges. Later
 * drawing overwrites earlier drawing.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

Canvas::Canvas(int width, int height, std::uint8_t background)
    : width_(width), height_(height), pixels_(std::size_t(width) * height, background) {}

void Canvas::plot(int x, int y, std::uint8_t colour) {
  if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[std::size_t(y) * width_ + x] = colour;
}

void Canvas::fillRect(int left, int top, int right, int bottom, std::uint8_t colour) {
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) plot(x, y, colour);
}

void Canvas::frameRect(int left, int top, int right, int bottom, std::uint8_t colour) {
  fillRect(left, top, right, top, colour);
  fillRect(left, bottom, right, bottom, colour);
  fillRect(left, top, left, bottom, colour);
  fillRect(right, top, right, bottom, colour);
}

// The top right and bottom left corner pixels stay light, because the dark edges start one pixel
// further in.
void Canvas::bevel(int left, int top, int right, int bottom, std::uint8_t light,
                   std::uint8_t dark) {
  fillRect(left, top, right, top, light);
  fillRect(left, top, left, bottom, light);
  fillRect(left + 1, bottom, right, bottom, dark);
  fillRect(right, top + 1, right, bottom, dark);
}

// The ramp must hold at least one colour. The dither pattern is tied to canvas coordinates, not to
// the rectangle's corner.
void Canvas::gradient(int left, int top, int right, int bottom,
                      const std::vector<std::uint8_t>& ramp) {
  static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  const int steps = int(ramp.size()) - 1;
  // At least 1, so that a single row does not divide by zero.
  const int span = std::max(1, bottom - top);
  for (int y = top; y <= bottom; ++y) {
    // Position along the ramp in sixteenths of a step.
    const int pos = (y - top) * steps * 16 / span;
    const int step = std::min(pos / 16, steps);
    const int frac = pos % 16;
    for (int x = left; x <= right; ++x) {
      // With four colours over rows 0 to 137, row 68 has pos 68 * 3 * 16 / 137 = 23, so step 1 and
      // frac 7: 7 of every 16 pixels take the next colour. On the last row step equals steps, and
      // the first test keeps the index inside the ramp.
      const bool next = step < steps && frac > bayer[y & 3][x & 3];
      plot(x, y, ramp[step + (next ? 1 : 0)]);
    }
  }
}

// The shape is 2 * rx + 1 pixels wide, so a radius of 50 covers 101 columns.
void Canvas::fillEllipse(int cx, int cy, int rx, int ry, std::uint8_t colour) {
  for (int y = -ry; y <= ry; ++y)
    for (int x = -rx; x <= rx; ++x) {
      const double dx = double(x) / rx, dy = double(y) / ry;
      if (dx * dx + dy * dy <= 1.0) plot(cx + x, cy + y, colour);
    }
}

void Canvas::fillPolygon(const std::vector<std::pair<double, double>>& points,
                         std::uint8_t colour) {
  for (int y = 0; y < height_; ++y) {
    const double py = y + 0.5;
    std::vector<double> crossings;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const auto& a = points[i];
      const auto& b = points[(i + 1) % points.size()];
      // Counting an end on the line as above it makes a vertex shared by two edges count once.
      // Horizontal edges never pass the test, so the division below cannot be by zero.
      if ((a.second <= py) != (b.second <= py))
        crossings.push_back(a.first +
                            (py - a.second) * (b.first - a.first) / (b.second - a.second));
    }
    std::sort(crossings.begin(), crossings.end());
    // Pixels are filled between the 1st and 2nd crossing, the 3rd and 4th, and so on. For
    // crossings 2.3 and 5.5, x runs from 2 to 5.
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
      for (int x = int(std::ceil(crossings[i] - 0.5)); x + 0.5 <= crossings[i + 1]; ++x)
        plot(x, y, colour);
  }
}

void Canvas::thickLine(double x0, double y0, double x1, double y1, double width,
                       std::uint8_t colour) {
  const double dx = x1 - x0, dy = y1 - y0;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length == 0) return;
  // Half the width at right angles to the line. From (0, 0) to (10, 0) with width 4 the corners
  // lie at y = 2 and y = -2; the ends are square and not extended.
  const double nx = -dy / length * width / 2, ny = dx / length * width / 2;
  fillPolygon({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}},
              colour);
}

void Canvas::stamp(const Mask& mask, int x, int y, std::uint8_t colour) {
  for (int my = 0; my < mask.height; ++my)
    for (int mx = 0; mx < mask.width; ++mx)
      if (mask.at(mx, my)) plot(x + mx, y + my, colour);
}
