#pragma once
// CapTriangulator: fills closed planar outlines with triangles. Outlines running counter-clockwise
// are solid, clockwise ones are holes inside the smallest solid outline around them; each hole is
// bridged into its outline and the result ear-clipped. Output triangles run counter-clockwise and
// use every outline edge exactly once, so a cap closes a cut without gaps.

#include <array>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct CapPoint {
  glm::dvec2 p;
  int id;  // the caller's point number
};

std::vector<std::array<int, 3>> TriangulateCap(const std::vector<std::vector<CapPoint>>& outlines);

}  // namespace engine
