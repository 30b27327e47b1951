#include "game/pixels/PixelThinning.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace {

constexpr double kCellLimit = 4.0e18;  // cell coordinates are clamped into int64 range

std::int64_t CellOf(float x, double inverseCell) {
  return static_cast<std::int64_t>(std::clamp(std::floor(static_cast<double>(x) * inverseCell), -kCellLimit, kCellLimit));
}

struct Cell {
  std::int64_t x, y, z;
  bool operator==(const Cell&) const = default;
};

struct CellHash {
  std::size_t operator()(const Cell& c) const {
    std::uint64_t h = static_cast<std::uint64_t>(c.x) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<std::uint64_t>(c.y) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    h ^= static_cast<std::uint64_t>(c.z) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
    return static_cast<std::size_t>(h);
  }
};

}  // namespace

std::vector<int> PixelThinning::Survivors(std::span<const engine::Vec3> points, float distance) {
  std::vector<int> kept;
  kept.reserve(points.size());
  if (!(distance >= 0.0f)) {
    for (std::size_t i = 0; i < points.size(); ++i) kept.push_back(static_cast<int>(i));
    return kept;
  }
  // A cell a little larger than the distance: two points that pass the float test lie at most one
  // cell apart on every axis, whatever the rounding of the test and of the cell computation.
  const double cell = distance > 0.0f ? static_cast<double>(distance) * 1.001 + 1e-30 : 1.0;
  const double inverseCell = 1.0 / cell;
  std::unordered_map<Cell, std::vector<int>, CellHash> grid;
  grid.reserve(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const engine::Vec3 p = points[i];
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
      kept.push_back(static_cast<int>(i));
      continue;
    }
    const Cell c{CellOf(p.x, inverseCell), CellOf(p.y, inverseCell), CellOf(p.z, inverseCell)};
    bool removed = false;
    for (std::int64_t dx = -1; dx <= 1 && !removed; ++dx)
      for (std::int64_t dy = -1; dy <= 1 && !removed; ++dy)
        for (std::int64_t dz = -1; dz <= 1 && !removed; ++dz) {
          const auto found = grid.find(Cell{c.x + dx, c.y + dy, c.z + dz});
          if (found == grid.end()) continue;
          for (int k : found->second)
            if (Within(points[static_cast<std::size_t>(k)], p, distance)) {
              removed = true;
              break;
            }
        }
    if (removed) continue;
    kept.push_back(static_cast<int>(i));
    grid[c].push_back(static_cast<int>(i));
  }
  return kept;
}
