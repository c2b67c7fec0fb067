// Points, sizes and rectangles in pixels, x to the right and y downwards.
#ifndef PLATFORM_GUI_GEOMETRY_H
#define PLATFORM_GUI_GEOMETRY_H

class Point {
 public:
  Point() = default;
  Point(long x, long y) : x_(x), y_(y) {}
  long X() const { return x_; }
  long Y() const { return y_; }
  bool operator==(const Point& other) const { return x_ == other.x_ && y_ == other.y_; }

 private:
  long x_ = 0, y_ = 0;
};

class Size {
 public:
  Size() = default;
  Size(long width, long height) : width_(width), height_(height) {}
  long Width() const { return width_; }
  long Height() const { return height_; }
  bool operator==(const Size& other) const {
    return width_ == other.width_ && height_ == other.height_;
  }

 private:
  long width_ = 0, height_ = 0;
};

// Both corners belong to the rectangle: right and bottom are inclusive.
class Rectangle {
 public:
  Rectangle() = default;
  Rectangle(const Point& topLeft, const Point& bottomRight)
      : left_(topLeft.X()), top_(topLeft.Y()), right_(bottomRight.X()), bottom_(bottomRight.Y()) {}
  // A rectangle of the given size; an empty size gives an empty rectangle.
  Rectangle(const Point& topLeft, const Size& size)
      : left_(topLeft.X()),
        top_(topLeft.Y()),
        right_(topLeft.X() + size.Width() - 1),
        bottom_(topLeft.Y() + size.Height() - 1) {}
  long Left() const { return left_; }
  long Top() const { return top_; }
  long Right() const { return right_; }
  long Bottom() const { return bottom_; }

 private:
  long left_ = 0, top_ = 0, right_ = -1, bottom_ = -1;
};

#endif
