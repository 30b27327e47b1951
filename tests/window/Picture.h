#pragma once
// Picture: a PNG screenshot and the checks a player's eye makes on it — what colour fills a
// region, whether a colour shows in it at all. Regions are fractions of the picture (0, 0 at the
// bottom-left, 1, 1 at the top-right), so a check holds at every window size, and colours match
// within a tolerance: checks of what is seen, not of exact pixels.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine::test {

struct Region {
  float x0, y0, x1, y1;
};

// Named regions of a portrait screen.
inline constexpr Region kWholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Region kLowerHalf{0.0f, 0.0f, 1.0f, 0.5f};
inline constexpr Region kUpperHalf{0.0f, 0.5f, 1.0f, 1.0f};
inline constexpr Region kTopBand{0.0f, 0.85f, 1.0f, 1.0f};

class Picture {
public:
  // The picture in `file`; empty when it is missing or not a PNG.
  static std::optional<Picture> Load(const std::filesystem::path& file);

  int width() const { return width_; }
  int height() const { return height_; }
  // The pixel at x, y from the bottom-left.
  Color32 At(int x, int y) const;
  // The share (0..1) of the region's pixels within `tolerance` of `color` on every channel (0..255).
  double Share(Region region, Color32 color, int tolerance = 24) const;
  // The region's mean colour.
  Color32 Mean(Region region) const;

private:
  template <class F> void ForEach(Region region, F f) const;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> rgba_;  // top row first, as stored
};

// Passes when at least `minShare` of the region shows `color`; says what was there instead.
::testing::AssertionResult Shows(const Picture& picture, Region region, Color32 color, double minShare,
                                 int tolerance = 24);
// Passes when less than `maxShare` of the region shows `color`.
::testing::AssertionResult ShowsNoMore(const Picture& picture, Region region, Color32 color, double maxShare,
                                       int tolerance = 24);

}  // namespace engine::test
