#pragma once
// ShelfPacker: places rectangles in an atlas row by row ("shelves"), each with a gap around it so
// filtering never mixes neighbours. Nothing is ever freed: atlases here fill once and stay.

namespace engine {

class ShelfPacker {
public:
  ShelfPacker(int width, int height, int gap) : width_(width), height_(height), gap_(gap), x_(gap), y_(gap) {}

  // The place of a w x h rectangle, or false when it no longer fits.
  bool Reserve(int w, int h, int& x, int& y) {
    if (w <= 0 || h <= 0 || w + 2 * gap_ > width_ || h + 2 * gap_ > height_) return false;
    if (x_ + w + gap_ > width_) {
      y_ += shelf_ + gap_;
      x_ = gap_;
      shelf_ = 0;
    }
    if (y_ + h + gap_ > height_) return false;
    x = x_;
    y = y_;
    x_ += w + gap_;
    if (h > shelf_) shelf_ = h;
    return true;
  }

private:
  int width_, height_, gap_;
  int x_, y_;
  int shelf_ = 0;  // the height of the current shelf
};

}  // namespace engine
