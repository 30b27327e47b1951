#include "game/pixels/PixelThinning.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// Cell coordinates are clamped into 21 bits each, packed into one key. Clamping only merges the
// outermost cells, which keeps every close pair in neighbouring cells.
constexpr std::int64_t kCellLimit = (1 << 20) - 1;
constexpr std::uint64_t kEmpty = ~0ull;

std::int64_t Clamp(double c) {
  return static_cast<std::int64_t>(std::clamp(c, static_cast<double>(-kCellLimit), static_cast<double>(kCellLimit)));
}

// One axis's share of a key.
std::uint64_t AxisBits(std::int64_t v) {
  return static_cast<std::uint64_t>(std::clamp(v, -kCellLimit, kCellLimit) + kCellLimit);
}

std::uint64_t Hash(std::uint64_t key) {
  key ^= key >> 33;
  key *= 0xFF51AFD7ED558CCDull;
  key ^= key >> 33;
  return key;
}

// The stayers of each cell. Keys are probed in an array of their own (small, so misses stay in
// the cache); the first few stayers are kept next to their cell's count, more spill into a list.
class CellTable {
public:
  static constexpr int kInline = 4;

  explicit CellTable(std::size_t points) { Resize(std::bit_ceil(std::max<std::size_t>(1024, points / 2))); }

  // Whether a stayer of cell `key` passes `near`.
  template <class Near> bool Any(std::uint64_t key, const Near& near) const {
    const std::uint64_t hash = Hash(key);
    // Most neighbouring cells hold nothing: a bit per hash says so without a probe.
    const std::uint64_t bit = hash >> 48;
    if (!(occupied_[bit >> 6] >> (bit & 63) & 1)) return false;
    const std::size_t slot = Find(key, hash);
    if (slot == kNone) return false;
    const Cell& c = cells_[slot];
    for (int i = 0; i < std::min(c.count, kInline); ++i)
      if (near(c.p[i])) return true;
    for (int k = c.spill; k >= 0; k = spill_[static_cast<std::size_t>(k)].next)
      if (near(spill_[static_cast<std::size_t>(k)].p)) return true;
    return false;
  }

  void Add(std::uint64_t key, engine::Vec3 p) {
    if (2 * (used_ + 1) > keys_.size()) Resize(2 * keys_.size());
    const std::uint64_t bit = Hash(key) >> 48;
    occupied_[bit >> 6] |= std::uint64_t{1} << (bit & 63);
    const std::size_t slot = Slot(key);
    if (keys_[slot] == kEmpty) {
      keys_[slot] = key;
      ++used_;
    }
    Cell& c = cells_[slot];
    if (c.count < kInline) {
      c.p[c.count] = p;
    } else {
      spill_.push_back({p, c.spill});
      c.spill = static_cast<int>(spill_.size() - 1);
    }
    ++c.count;
  }

private:
  static constexpr std::size_t kNone = ~std::size_t{0};
  struct Cell {
    int count = 0;
    int spill = -1;
    engine::Vec3 p[kInline];
  };
  struct Spilled {
    engine::Vec3 p;
    int next;
  };

  std::size_t Find(std::uint64_t key, std::uint64_t hash) const {
    for (std::size_t slot = hash & mask_;; slot = (slot + 1) & mask_) {
      if (keys_[slot] == key) return slot;
      if (keys_[slot] == kEmpty) return kNone;
    }
  }
  std::size_t Slot(std::uint64_t key) const {
    std::size_t slot = Hash(key) & mask_;
    while (keys_[slot] != kEmpty && keys_[slot] != key) slot = (slot + 1) & mask_;
    return slot;
  }
  void Resize(std::size_t size) {
    std::vector<std::uint64_t> oldKeys = std::move(keys_);
    std::vector<Cell> oldCells = std::move(cells_);
    keys_.assign(size, kEmpty);
    cells_.assign(size, Cell{});
    mask_ = size - 1;
    for (std::size_t i = 0; i < oldKeys.size(); ++i)
      if (oldKeys[i] != kEmpty) {
        const std::size_t slot = Slot(oldKeys[i]);
        keys_[slot] = oldKeys[i];
        cells_[slot] = oldCells[i];
      }
  }

  std::vector<std::uint64_t> occupied_ = std::vector<std::uint64_t>(1024, 0);  // 65 536 bits
  std::vector<std::uint64_t> keys_;
  std::vector<Cell> cells_;
  std::vector<Spilled> spill_;
  std::size_t mask_ = 0;
  std::size_t used_ = 0;
};

// The cell holding x on one axis and, of its two neighbours, the one x lies nearer to: cells are
// twice the distance wide, so everything within the distance of x lies in these two.
void Span(float x, double inverseCell, std::int64_t& own, std::int64_t& other) {
  const double scaled = static_cast<double>(x) * inverseCell;
  const double floor = std::floor(scaled);
  own = Clamp(floor);
  other = scaled - floor < 0.5 ? own - 1 : own + 1;
}

}  // namespace

std::vector<int> PixelThinning::Survivors(std::span<const engine::Vec3> points, float distance) {
  std::vector<int> kept;
  kept.reserve(points.size());
  if (!(distance >= 0.0f)) {
    for (std::size_t i = 0; i < points.size(); ++i) kept.push_back(static_cast<int>(i));
    return kept;
  }
  // A little over twice the distance: two points that pass the float test lie within half a cell
  // of each other on every axis, whatever the rounding of the test and of the cell computation.
  const double inverseCell = distance > 0.0f ? 1.0 / (static_cast<double>(distance) * 2.004 + 1e-30) : 1.0;
  // A cheap test that only rejects pairs the exact test rejects too: the float distance is never
  // below an axis's float difference by more than its rounding, far less than this margin.
  const float reach = distance * 1.0001f;
  CellTable table(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const engine::Vec3 p = points[i];
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
      kept.push_back(static_cast<int>(i));
      continue;
    }
    const auto near = [&](engine::Vec3 q) {
      const engine::Vec3 d = q - p;
      return std::fabs(d.x) <= reach && std::fabs(d.y) <= reach && std::fabs(d.z) <= reach && Within(q, p, distance);
    };
    // Per axis the point's own cell and the neighbour it is nearer to; its own cell first, where
    // a close stayer most likely is.
    std::uint64_t bits[3][2];
    for (int a = 0; a < 3; ++a) {
      std::int64_t own = 0, other = 0;
      Span(p[a], inverseCell, own, other);
      bits[a][0] = AxisBits(own) << (21 * a);
      bits[a][1] = AxisBits(other) << (21 * a);
    }
    const std::uint64_t home = bits[0][0] | bits[1][0] | bits[2][0];
    bool removed = table.Any(home, near);
    for (int corner = 1; corner < 8 && !removed; ++corner)
      removed = table.Any(bits[0][corner & 1] | bits[1][(corner >> 1) & 1] | bits[2][(corner >> 2) & 1], near);
    if (removed) continue;
    kept.push_back(static_cast<int>(i));
    table.Add(home, p);
  }
  return kept;
}
