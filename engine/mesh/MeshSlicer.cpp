/*
 * Splits a mesh by a plane in one pass over its triangles, feeding two hull builders side by side.
 * A triangle goes whole to one builder or is cut into a polygon for each, and a cut leaves a
 * directed segment on the plane. Afterwards the segments are chained into outlines, flattened to
 * plane coordinates, triangulated and added to both hulls with opposite winding. Points are
 * matched by welded position, not vertex number, so doubled vertices along a normal or texture
 * seam do not break an outline. A hull can then be shown by a new object holding its own mesh
 * copy.
 */
#include "engine/mesh/MeshSlicer.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/mesh/CapTriangulator.h"
#include "engine/mesh/OwnedMesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

// A point of the cut, the same for every triangle that reaches it: a welded source vertex
// (first = -1) or the crossing of a welded edge (its two ends, lower first).
using PointKey = std::pair<std::int64_t, std::int64_t>;

// A corner of a triangle's piece. `out` is valid only in the builder that made it, while `key` is
// the same in both hulls and so can join pieces of different triangles.
struct PolyVertex {
  int out;  // vertex in the hull being built
  PointKey key;
  bool onPlane;
};

// One hull under construction, vertices taken from the source on first use.
class HullBuilder {
public:
  // One triangle list more than the source has sub-meshes: the last one collects the cap.
  HullBuilder(const Mesh& source, int subMeshes) : source_(source), subs_(static_cast<std::size_t>(subMeshes) + 1) {
    fromSource_.assign(source.vertices.size(), -1);
  }

  int Source(int i) {
    int& slot = fromSource_[static_cast<std::size_t>(i)];
    if (slot < 0) slot = Append(i, i, 0.0f);
    return slot;
  }
  // The point t of the way from source vertex `above` to `below`.
  int Crossing(int above, int below, float t) {
    // Keyed by source vertex numbers, not welded ones: triangles sharing both vertices share the
    // crossing, while a seam with doubled vertices gets one crossing per side, each with its own
    // normal and texture coordinate.
    const auto [it, fresh] = fromEdge_.try_emplace({above, below}, 0);
    if (fresh) it->second = Append(above, below, t);
    return it->second;
  }
  // The cap gets vertices of its own even though the sides already have some at these positions,
  // because its normal and texture coordinates differ from theirs and the rim must stay a hard
  // edge.
  int CapVertex(Vec3 position, Vec3 normal, Vec2 uv) {
    mesh_->vertices.push_back(position);
    if (!source_.normals.empty()) mesh_->normals.push_back(normal);
    if (!source_.uv.empty()) mesh_->uv.push_back(uv);
    if (!source_.colors.empty()) mesh_->colors.push_back(Color{1, 1, 1, 1});
    return static_cast<int>(mesh_->vertices.size()) - 1;
  }
  void Triangle(int sub, const PolyVertex& a, const PolyVertex& b, const PolyVertex& c) {
    // Keys are compared, not hull vertices: a corner lying on the plane and the crossing that
    // falls on it are two vertices with one key.
    if (a.key == b.key || b.key == c.key || c.key == a.key) return;  // nothing left of it
    auto& list = subs_[static_cast<std::size_t>(sub)];
    list.insert(list.end(), {a.out, b.out, c.out});
    ++faces_;
  }
  void Polygon(int sub, const std::vector<PolyVertex>& poly) {
    // A fan around the first corner, enough because a piece of a triangle is convex. A cut leaves
    // three corners on one side and four on the other, so one and two triangles.
    for (std::size_t k = 1; k + 1 < poly.size(); ++k) Triangle(sub, poly[0], poly[k], poly[k + 1]);
  }
  // Not counted in faces(), which therefore tells whether any of the source's own surface landed
  // in this hull.
  void CapTriangle(int a, int b, int c) {
    auto& list = subs_.back();
    list.insert(list.end(), {a, b, c});
  }
  int faces() const { return faces_; }

  std::unique_ptr<Mesh> Finish() {
    // Lists that stayed empty are passed on too, so sub-mesh numbers keep matching the source and
    // the cap stays last. The mesh is moved out afterwards, so the builder must not be used again.
    mesh_->SetSubMeshTriangles(subs_);
    mesh_->RecalculateBounds();
    return std::move(mesh_);
  }

private:
  // Adds the blend of two source vertices and returns its number. A vertex attribute is carried
  // over only when the source has one value per vertex. Normals are brought back to unit length
  // because blending shortens them: halfway between (1,0,0) and (0,1,0) the length is about 0.71.
  int Append(int a, int b, float t) {
    Mesh& m = *mesh_;
    const auto ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b);
    m.vertices.push_back(glm::mix(source_.vertices[ia], source_.vertices[ib], t));
    if (source_.normals.size() == source_.vertices.size())
      m.normals.push_back(Normalized(glm::mix(source_.normals[ia], source_.normals[ib], t)));
    if (source_.uv.size() == source_.vertices.size()) m.uv.push_back(glm::mix(source_.uv[ia], source_.uv[ib], t));
    if (source_.colors.size() == source_.vertices.size())
      m.colors.push_back(Color::Lerp(source_.colors[ia], source_.colors[ib], t));
    return static_cast<int>(m.vertices.size()) - 1;
  }

  // Held by reference, so the source mesh must outlive the builder.
  const Mesh& source_;
  std::unique_ptr<Mesh> mesh_ = std::make_unique<Mesh>();
  // Hull vertex per source vertex, -1 until a triangle first needs it; source vertices no triangle
  // uses never reach the hull.
  std::vector<int> fromSource_;
  std::map<std::pair<int, int>, int> fromEdge_;
  std::vector<std::vector<int>> subs_;
  int faces_ = 0;
};

// A step of the cap outline, directed as the lower hull's cap runs it.
struct CutSegment {
  PointKey from, to;
};

// Gives each vertex the lowest index that has exactly its position: if vertices 0 and 5 coincide,
// both map to 0. There is no tolerance, so positions that differ in the last bit stay apart.
std::vector<int> WeldPositions(const std::vector<Vec3>& vertices) {
  std::map<std::array<float, 3>, int> seen;
  std::vector<int> canon(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i)
    canon[i] = seen.try_emplace({vertices[i].x, vertices[i].y, vertices[i].z}, static_cast<int>(i)).first->second;
  return canon;
}

// Has to pass before any triangle is read, since the slicing code indexes vertices, sides and
// welded numbers without further checks.
bool IndicesValid(const Mesh& mesh) {
  const int n = mesh.vertexCount();
  for (int i : mesh.triangles)
    if (i < 0 || i >= n) {
      Log::Error(fmt::format("MeshSlicer: mesh \"{}\" names vertex {} of {}; not cut", mesh.name(), i, n));
      return false;
    }
  return true;
}

// Chains the cut segments into closed outlines; an open chain (a mesh that was not closed) is
// left without a cap.
std::vector<std::vector<PointKey>> ChainOutlines(const std::vector<CutSegment>& segments) {
  // A list per point, because outlines that touch in a point have several segments leaving it.
  std::map<PointKey, std::vector<std::size_t>> startingAt;
  for (std::size_t i = 0; i < segments.size(); ++i) startingAt[segments[i].from].push_back(i);
  std::vector<char> used(segments.size(), 0);
  std::vector<std::vector<PointKey>> outlines;
  for (std::size_t first = 0; first < segments.size(); ++first) {
    if (used[first]) continue;
    std::vector<PointKey> outline;
    std::size_t at = first;
    bool closed = false;
    while (true) {
      // Marking each segment as it is taken bounds the walk: it ends at the start point or when no
      // unused segment leads on.
      used[at] = 1;
      outline.push_back(segments[at].from);
      const PointKey next = segments[at].to;
      if (next == segments[first].from) {
        closed = true;
        break;
      }
      std::size_t found = segments.size();
      for (std::size_t candidate : startingAt[next])
        if (!used[candidate]) {
          found = candidate;
          break;
        }
      if (found == segments.size()) break;
      at = found;
    }
    // Fewer than three points enclose no area.
    if (closed && outline.size() >= 3) outlines.push_back(std::move(outline));
  }
  return outlines;
}

}  // namespace

std::optional<SlicedHull> MeshSlicer::Slice(const Mesh& mesh, Vec3 point, Vec3 normal) {
  const float length = glm::length(normal);
  // Written as a negated comparison so that a NaN length is refused along with zero. The index
  // check comes last, so an unusable plane or an empty mesh logs nothing.
  if (!(length > 0.0f) || mesh.triangles.size() < 3 || !IndicesValid(mesh)) return std::nullopt;
  const Vec3 n = normal / length;
  const std::vector<int> canon = WeldPositions(mesh.vertices);
  std::vector<float> side(mesh.vertices.size());
  bool anyAbove = false, anyBelow = false;
  for (std::size_t i = 0; i < side.size(); ++i) {
    // Signed distance from the plane, positive on the upper side. Welded vertices get equal
    // distances, so neighbouring triangles agree on which side a shared corner lies.
    side[i] = glm::dot(mesh.vertices[i] - point, n);
    anyAbove = anyAbove || side[i] > 0.0f;
    anyBelow = anyBelow || side[i] < 0.0f;
  }
  // A plane that only touches the mesh leaves nothing on one side.
  if (!anyAbove || !anyBelow) return std::nullopt;

  const int subCount = mesh.subMeshCount();
  HullBuilder upper(mesh, subCount), lower(mesh, subCount);
  std::vector<CutSegment> segments;
  // Position per cut point. The first triangle to reach a point sets it, and both caps read it
  // from here.
  std::map<PointKey, Vec3> cutPoints;

  // Welded indices start at 0, so the -1 in front can never be mistaken for an edge crossing.
  auto vertexKey = [&](int i) { return PointKey{-1, canon[static_cast<std::size_t>(i)]}; };
  for (int sub = 0; sub < subCount; ++sub) {
    const std::vector<int> tris = mesh.GetTriangles(sub);
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
      const std::array<int, 3> v{tris[t], tris[t + 1], tris[t + 2]};
      const Vec3 &a = mesh.vertices[static_cast<std::size_t>(v[0])], &b = mesh.vertices[static_cast<std::size_t>(v[1])],
                 &c = mesh.vertices[static_cast<std::size_t>(v[2])];
      if (glm::cross(b - a, c - a) == Vec3(0.0f)) continue;  // no surface to cut
      // Exactly on the plane counts as above, so each corner has one of two sides and a triangle
      // lying in the plane goes to the upper hull.
      const std::array<bool, 3> up{side[static_cast<std::size_t>(v[0])] >= 0.0f,
                                   side[static_cast<std::size_t>(v[1])] >= 0.0f,
                                   side[static_cast<std::size_t>(v[2])] >= 0.0f};
      if (up[0] == up[1] && up[1] == up[2]) {
        HullBuilder& hull = up[0] ? upper : lower;
        hull.Triangle(sub, {hull.Source(v[0]), vertexKey(v[0]), false}, {hull.Source(v[1]), vertexKey(v[1]), false},
                      {hull.Source(v[2]), vertexKey(v[2]), false});
        continue;
      }
      std::vector<PolyVertex> above, below;
      // Walks the edges in order, sending each corner to its side and each crossing to both, so
      // both pieces keep the source's winding.
      for (int k = 0; k < 3; ++k) {
        const int a = v[static_cast<std::size_t>(k)], b = v[static_cast<std::size_t>((k + 1) % 3)];
        if (up[static_cast<std::size_t>(k)]) above.push_back({upper.Source(a), vertexKey(a), false});
        else below.push_back({lower.Source(a), vertexKey(a), false});
        if (up[static_cast<std::size_t>(k)] == up[static_cast<std::size_t>((k + 1) % 3)]) continue;
        // Always measured from the upper end to the lower one. Two triangles run a shared edge in
        // opposite directions, and this gives both the same fraction and the same crossing.
        const int hi = up[static_cast<std::size_t>(k)] ? a : b, lo = hi == a ? b : a;
        const float dHi = side[static_cast<std::size_t>(hi)], dLo = side[static_cast<std::size_t>(lo)];
        // The divisor is above zero because dHi >= 0 and dLo < 0. With dHi = 3 and dLo = -1 the
        // crossing lies 0.75 of the way down from the upper end.
        const float f = dHi / (dHi - dLo);
        const int cHi = canon[static_cast<std::size_t>(hi)], cLo = canon[static_cast<std::size_t>(lo)];
        // An upper corner on the plane is itself the crossing. Using its vertex key lets all edges
        // through that corner meet in one point, where edge keys would give each its own and break
        // the outline.
        const PointKey key = dHi == 0.0f ? vertexKey(hi) : PointKey{cLo, cHi};
        cutPoints.try_emplace(
            key, glm::mix(mesh.vertices[static_cast<std::size_t>(hi)], mesh.vertices[static_cast<std::size_t>(lo)], f));
        above.push_back({upper.Crossing(hi, lo, f), key, true});
        below.push_back({lower.Crossing(hi, lo, f), key, true});
      }
      upper.Polygon(sub, above);
      lower.Polygon(sub, below);
      // The lower piece's edge along the plane, walked backwards, borders the lower cap.
      for (std::size_t k = 0; k < below.size(); ++k) {
        const PolyVertex &p = below[k], &q = below[(k + 1) % below.size()];
        // Taking segments from the lower piece alone yields one per cut triangle. An edge lying in
        // the plane is covered too: the triangle below it supplies the segment, the one above is
        // not cut. A triangle touching the plane in one corner has equal keys and adds none.
        if (p.onPlane && q.onPlane && p.key != q.key) segments.push_back({q.key, p.key});
      }
    }
  }
  // Loose vertices that no triangle uses can put a point on a side where there is no surface.
  if (upper.faces() == 0 || lower.faces() == 0) return std::nullopt;

  // Cap: the outlines in plane coordinates (u × w = n, so counter-clockwise faces along n).
  const Vec3 helper = std::abs(n.y) < 0.9f ? kVecUp : kVecRight;
  // The helper axis must not be near parallel to n, or the cross product shrinks towards zero: for
  // n = (0,1,0) the up vector would give no direction at all.
  const Vec3 u = Normalized(glm::cross(n, helper));
  const Vec3 w = glm::cross(n, u);
  std::vector<std::vector<CapPoint>> outlines;
  std::vector<Vec3> capPositions;
  std::map<PointKey, int> capIds;
  for (const auto& keys : ChainOutlines(segments)) {
    std::vector<CapPoint> outline;
    for (const PointKey& key : keys) {
      // Numbers each cut point once across all outlines. The number indexes capPositions, upperCap
      // and lowerCap alike, and comes back in the triangles.
      const auto [it, fresh] = capIds.try_emplace(key, static_cast<int>(capPositions.size()));
      if (fresh) capPositions.push_back(cutPoints.at(key));
      const Vec3 p = capPositions[static_cast<std::size_t>(it->second)] - point;
      outline.push_back({{glm::dot(glm::dvec3(p), glm::dvec3(u)), glm::dot(glm::dvec3(p), glm::dvec3(w))}, it->second});
    }
    outlines.push_back(std::move(outline));
  }
  std::vector<int> upperCap, lowerCap;
  for (const Vec3& p : capPositions) {
    // Texture coordinates are distances from `point` in mesh units, not scaled to 0..1: a cut 2
    // units wide spans 2.
    const Vec2 uv{glm::dot(p - point, u), glm::dot(p - point, w)};
    upperCap.push_back(upper.CapVertex(p, -n, uv));
    lowerCap.push_back(lower.CapVertex(p, n, uv));
  }
  for (const auto& tri : TriangulateCap(outlines)) {
    const auto a = static_cast<std::size_t>(tri[0]), b = static_cast<std::size_t>(tri[1]),
               c = static_cast<std::size_t>(tri[2]);
    lower.CapTriangle(lowerCap[a], lowerCap[b], lowerCap[c]);
    // Two corners swapped: the upper hull's cap looks along -n, the lower one's along n.
    upper.CapTriangle(upperCap[a], upperCap[c], upperCap[b]);
  }

  SlicedHull hull;
  hull.upperHull = upper.Finish();
  hull.lowerHull = lower.Finish();
  hull.upperHull->SetName(mesh.name() + " Upper");
  hull.lowerHull->SetName(mesh.name() + " Lower");
  return hull;
}

std::optional<SlicedHull> MeshSlicer::Slice(const GameObject* object, Vec3 worldPoint, Vec3 worldNormal) {
  if (!object) return std::nullopt;
  const auto* filter = object->GetComponent<MeshFilter>();
  const Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
  if (!mesh) return std::nullopt;
  const Transform* t = object->transform();
  // A plane n·x = d in world space is (Mᵀn)·x = d in the object's space.
  const Vec3 localNormal = Vec3(glm::transpose(t->localToWorldMatrix()) * Vec4(worldNormal, 0.0f));
  return Slice(*mesh, t->InverseTransformPoint(worldPoint), localNormal);
}

namespace {

GameObject* CreateHullObject(const Mesh* hull, const GameObject* source, Material* crossSectionMaterial,
                             const char* suffix) {
  if (!hull || !source) return nullptr;
  GameObject* go = GameObject::Create(source->name() + suffix);
  const Transform* from = source->transform();
  go->transform()->SetPositionAndRotation(from->position(), from->rotation());
  // World scale goes into the local scale, which matches because the new object has no parent.
  go->transform()->SetLocalScale(from->lossyScale());
  auto copy = std::make_unique<Mesh>();
  // A copy, so the hull stays with the SlicedHull and more objects can be made from it.
  copy->CopyFrom(*hull);
  copy->SetName(hull->name());
  Mesh* mesh = go->AddComponent<OwnedMesh>()->Keep(std::move(copy));
  go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  std::vector<Material*> materials;
  if (const auto* renderer = source->GetComponent<MeshRenderer>())
    for (const auto& m : renderer->sharedMaterials()) materials.push_back(m.get());
  // Pads with null or cuts off extra entries so that the cross-section material lands on the cap.
  // A hull with two source sub-meshes and a source with one material gives that material, null,
  // then the cap's.
  materials.resize(static_cast<std::size_t>(mesh->subMeshCount() - 1), nullptr);
  materials.push_back(crossSectionMaterial);
  go->AddComponent<MeshRenderer>()->SetSharedMaterials(materials);
  return go;
}

}  // namespace

GameObject* SlicedHull::CreateUpperHull(const GameObject* source, Material* crossSectionMaterial) const {
  return CreateHullObject(upperHull.get(), source, crossSectionMaterial, "_Upper");
}

GameObject* SlicedHull::CreateLowerHull(const GameObject* source, Material* crossSectionMaterial) const {
  return CreateHullObject(lowerHull.get(), source, crossSectionMaterial, "_Lower");
}

}  // namespace engine
