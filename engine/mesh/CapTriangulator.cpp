/*
 * Triangulates the areas enclosed by a set of 2D outlines and returns triples of point ids. The
 * sign of an outline's area sets its role: counter-clockwise loops are outer borders, clockwise
 * ones are holes. Each hole goes to the smallest border around it and is spliced in by Bridge,
 * leaving a single polygon that EarClip cuts up. Opposite windings matter, since the merged walk
 * must keep the filled side on its left throughout.
 */
#include "engine/mesh/CapTriangulator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

using Loop = std::vector<CapPoint>;

// Twice the signed area of triangle abc: positive when c lies left of the line from a to b, zero
// when the three are collinear.
double Cross(glm::dvec2 a, glm::dvec2 b, glm::dvec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

double SignedArea(const Loop& loop) {
  double area = 0.0;
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const glm::dvec2 a = loop[i].p, b = loop[(i + 1) % loop.size()].p;
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5;
}

// Even-odd test with a ray towards +x. Comparing a.y > q.y with b.y > q.y counts a vertex shared
// by two edges consistently and skips horizontal edges, so the division never sees b.y == a.y.
bool Contains(const Loop& loop, glm::dvec2 q) {
  bool inside = false;
  for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
    const glm::dvec2 a = loop[i].p, b = loop[j].p;
    if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

bool Same(glm::dvec2 a, glm::dvec2 b) { return a == b; }

// Whether segments ab and cd cross at a point inside both.
bool Crosses(glm::dvec2 a, glm::dvec2 b, glm::dvec2 c, glm::dvec2 d) {
  // A bridge ends on vertices of the loops it is tested against, so edges meeting it at a shared
  // endpoint must not count as crossings.
  if (Same(a, c) || Same(a, d) || Same(b, c) || Same(b, d)) return false;
  const double d1 = Cross(a, b, c), d2 = Cross(a, b, d), d3 = Cross(c, d, a), d4 = Cross(c, d, b);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool CrossesAny(glm::dvec2 a, glm::dvec2 b, const Loop& loop) {
  for (std::size_t i = 0; i < loop.size(); ++i)
    if (Crosses(a, b, loop[i].p, loop[(i + 1) % loop.size()].p)) return true;
  return false;
}

// Joins `hole` into `outer` through a segment that crosses no edge of either or of `others`.
void Bridge(Loop& outer, const Loop& hole, const std::vector<const Loop*>& others) {
  // The bridge starts at the hole's rightmost vertex and tries the outer vertices from nearest to
  // farthest.
  std::size_t m = 0;
  for (std::size_t i = 1; i < hole.size(); ++i)
    if (hole[i].p.x > hole[m].p.x) m = i;
  const glm::dvec2 mp = hole[m].p;
  std::vector<std::size_t> order(outer.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const glm::dvec2 da = outer[a].p - mp, db = outer[b].p - mp;
    return glm::dot(da, da) < glm::dot(db, db);
  });
  // The nearest vertex stays the choice if no candidate is clear.
  std::size_t v = order.front();
  for (std::size_t candidate : order) {
    const glm::dvec2 vp = outer[candidate].p;
    bool clear = !CrossesAny(mp, vp, outer) && !CrossesAny(mp, vp, hole);
    for (const Loop* other : others) clear = clear && !CrossesAny(mp, vp, *other);
    if (clear) {
      v = candidate;
      break;
    }
  }
  // Walks the border up to v, once round the hole from m back to m, then on from v again. Both
  // bridge ends thus appear twice: 4 border and 3 hole vertices merge into 9.
  Loop merged(outer.begin(), outer.begin() + static_cast<std::ptrdiff_t>(v) + 1);
  for (std::size_t k = 0; k <= hole.size(); ++k) merged.push_back(hole[(m + k) % hole.size()]);
  merged.insert(merged.end(), outer.begin() + static_cast<std::ptrdiff_t>(v), outer.end());
  outer = std::move(merged);
}

// Needs a, b, c counter-clockwise; points on an edge count as inside.
bool InsideOrOn(glm::dvec2 q, glm::dvec2 a, glm::dvec2 b, glm::dvec2 c) {
  return Cross(a, b, q) >= 0 && Cross(b, c, q) >= 0 && Cross(c, a, q) >= 0;
}

// Cuts one corner per pass, so n >= 3 vertices yield n - 2 triangles. poly must run
// counter-clockwise, and it is a by-value copy because it is consumed.
void EarClip(Loop poly, std::vector<std::array<int, 3>>& out) {
  while (poly.size() > 3) {
    const std::size_t n = poly.size();
    std::size_t ear = n, flat = n;
    for (std::size_t i = 0; i < n && ear == n; ++i) {
      const CapPoint &a = poly[(i + n - 1) % n], &b = poly[i], &c = poly[(i + 1) % n];
      const double turn = Cross(a.p, b.p, c.p);
      // Reflex and straight corners cannot be ears; the first straight one is remembered as a
      // fallback.
      if (turn <= 0) {
        if (turn == 0 && flat == n) flat = i;
        continue;
      }
      bool empty = true;
      for (std::size_t k = 0; k < n && empty; ++k) {
        const glm::dvec2 q = poly[k].p;
        // Bridging leaves several vertices at one position, so this compares positions rather than
        // indices. Otherwise the twin of a corner would lie on the triangle and block the ear.
        if (Same(q, a.p) || Same(q, b.p) || Same(q, c.p)) continue;
        empty = !InsideOrOn(q, a.p, b.p, c.p);
      }
      if (empty) ear = i;
    }
    // Numerically stuck: a straight corner closes with a flat triangle, which keeps the edges paired.
    if (ear == n) ear = flat != n ? flat : 0;
    out.push_back({poly[(ear + n - 1) % n].id, poly[ear].id, poly[(ear + 1) % n].id});
    poly.erase(poly.begin() + static_cast<std::ptrdiff_t>(ear));
  }
  if (poly.size() == 3) out.push_back({poly[0].id, poly[1].id, poly[2].id});
}

}  // namespace

std::vector<std::array<int, 3>> TriangulateCap(const std::vector<Loop>& outlines) {
  std::vector<Loop> outers, holes;
  for (const Loop& loop : outlines) {
    // Loops with fewer than three points or zero area enclose nothing and are dropped.
    if (loop.size() < 3) continue;
    const double area = SignedArea(loop);
    if (area > 0) outers.push_back(loop);
    else if (area < 0) holes.push_back(loop);
  }
  // Holds pointers into holes, which must not change size from here on.
  std::vector<std::vector<const Loop*>> holesOf(outers.size());
  for (const Loop& hole : holes) {
    // outers.size() stands for "no border found", and such a hole is ignored. Picking the smallest
    // container gives a hole inside a nested island to the island, not to the larger border around
    // it.
    std::size_t best = outers.size();
    for (std::size_t o = 0; o < outers.size(); ++o)
      if (Contains(outers[o], hole.front().p) &&
          (best == outers.size() || std::abs(SignedArea(outers[o])) < std::abs(SignedArea(outers[best]))))
        best = o;
    if (best != outers.size()) holesOf[best].push_back(&hole);
  }
  std::vector<std::array<int, 3>> out;
  for (std::size_t o = 0; o < outers.size(); ++o) {
    auto& own = holesOf[o];
    auto maxX = [](const Loop* l) {
      double x = l->front().p.x;
      for (const CapPoint& p : *l) x = std::max(x, p.p.x);
      return x;
    };
    // Holes are merged from the rightmost inwards, matching the rightmost vertex at which Bridge
    // starts.
    std::stable_sort(own.begin(), own.end(), [&](const Loop* a, const Loop* b) { return maxX(a) > maxX(b); });
    Loop poly = outers[o];
    for (std::size_t h = 0; h < own.size(); ++h) {
      // Holes not yet merged must be checked separately; earlier ones are already part of poly's
      // edges.
      const std::vector<const Loop*> rest(own.begin() + static_cast<std::ptrdiff_t>(h) + 1, own.end());
      Bridge(poly, *own[h], rest);
    }
    EarClip(std::move(poly), out);
  }
  return out;
}

}  // namespace engine
