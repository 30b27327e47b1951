#pragma once
// PixelThinning: the thinning rule of the pixel-art conversion, on a spatial grid.
//
// The rule, as a pairwise pass over a list: for i = 0, 1, ..., for every later j still in the
// list, when the distance between i and j is at most `distance`, j leaves the list. An earlier
// point is never removed by a later one, so a point stays exactly when no earlier point that
// stays lies within `distance` of it. That is what Survivors() computes, in one pass over the
// points with a hash grid of cells a little over twice `distance` wide: each point is checked
// against the stayers of the 2 × 2 × 2 cells around it only, with the same float distance the
// pairwise pass uses, so the result is the same points in the same order. Points that are not
// finite stay and remove nothing (every comparison with them is false).

#include <span>
#include <vector>

#include "engine/math/Math.h"

class PixelThinning {
public:
  // The indices of the points that stay, ascending. `distance` below 0 counts as "nothing
  // removed"; 0 removes exact duplicates.
  static std::vector<int> Survivors(std::span<const engine::Vec3> points, float distance);
  // Whether a and b are close enough for the later one to leave: the pairwise pass's test.
  static bool Within(engine::Vec3 a, engine::Vec3 b, float distance) { return glm::distance(a, b) <= distance; }
};
