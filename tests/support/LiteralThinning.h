#pragma once
// LiteralThinning: the conversion's thinning rule exactly as written — for each i, remove every
// later point within the distance, testing the new j again after a removal — quadratic, kept as
// the reference the grid version is compared with (tests) and measured against (benchmarks).

#include <span>
#include <vector>

#include "game/pixels/PixelThinning.h"

namespace engine::test {

// The indices that stay, in order.
inline std::vector<int> LiteralSurvivors(std::span<const Vec3> points, float distance) {
  std::vector<int> list;
  for (std::size_t i = 0; i < points.size(); ++i) list.push_back(static_cast<int>(i));
  for (std::size_t i = 0; i + 1 < list.size(); ++i)
    for (std::size_t j = i + 1; j < list.size();) {
      if (PixelThinning::Within(points[static_cast<std::size_t>(list[i])], points[static_cast<std::size_t>(list[j])],
                                distance))
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(j));
      else ++j;
    }
  return list;
}

}  // namespace engine::test
