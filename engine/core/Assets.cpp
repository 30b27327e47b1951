/*
 * Holds pixel data that can be decoded on demand and sampled, and triangle mesh data with its
 * bounds, normals, submeshes and blend shapes. Texture reads and writes go through Pixels(), which
 * runs a pending decoder on first use, so even a const read can fill the pixel store. Mesh methods
 * work on parallel arrays indexed by vertex, with submeshes as ranges into one shared index list.
 * Blend shape frames are checked against the current vertex count when added, so vertices must be
 * filled first.
 */
#include "engine/core/Assets.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/FieldVisitor.h"
#include "engine/log/Log.h"

namespace engine {

// Negative sizes become 0 before the multiplication, so they can't turn into a huge count. The
// texture starts opaque black.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32{0, 0, 0, 255}) {}

Texture2D::Texture2D(int width, int height, Decoder decode)
    : width_(std::max(0, width)), height_(std::max(0, height)), decode_(std::move(decode)) {}

std::vector<Color32>& Texture2D::Pixels() const {
  if (decode_) {
    // Taken out first: the decoder runs once, whatever it does.
    const Decoder decode = std::move(decode_);
    // A moved-from std::function is left in an unspecified state, so it is nulled explicitly to
    // keep the test above false from now on.
    decode_ = nullptr;
    const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    // A decoder that fails or delivers the wrong number of pixels yields opaque black, so the
    // indexing by width and height still fits.
    if (!decode(pixels_) || pixels_.size() != count) pixels_.assign(count, Color32{0, 0, 0, 255});
  }
  return pixels_;
}

Color Texture2D::GetPixel(int x, int y) const {
  const std::vector<Color32>& pixels = Pixels();
  // With a zero width or height the clamps below would get an upper bound of -1, which std::clamp
  // does not allow.
  if (pixels.empty()) return Color{0, 0, 0, 0};
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels[static_cast<std::size_t>(y * width_ + x)].ToColor();
}

void Texture2D::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Pixels()[static_cast<std::size_t>(y * width_ + x)] = c.ToColor32();
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  // NaN or infinity would survive to the int casts below, where converting them is undefined.
  if (Pixels().empty() || !std::isfinite(u) || !std::isfinite(v)) return Color{0, 0, 0, 0};
  const bool repeat = wrapMode == TextureWrapMode::Repeat;
  if (repeat) {
    u -= std::floor(u);
    v -= std::floor(v);
  } else {
    u = std::clamp(u, 0.0f, 1.0f);
    v = std::clamp(v, 0.0f, 1.0f);
  }
  // Texel centres lie at half steps. With width 4, u = 0.5 gives fx = 1.5, an even blend of texels
  // 1 and 2; u = 0 gives -0.5, so x0 is -1.
  const float fx = u * static_cast<float>(width_) - 0.5f;
  const float fy = v * static_cast<float>(height_) - 0.5f;
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
  // Repeat reads the texel across the edge; GetPixel clamps for the other mode.
  auto at = [&](int x, int y) {
    if (repeat) {
      // The remainder keeps the sign in C++, hence the second one: for width 4, -1 becomes 3.
      x = ((x % width_) + width_) % width_;
      y = ((y % height_) + height_) % height_;
    }
    return GetPixel(x, y);
  };
  const Color a = Color::Lerp(at(x0, y0), at(x0 + 1, y0), tx);
  const Color b = Color::Lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
  return Color::Lerp(a, b, ty);
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds_ = Bounds{};
    return;
  }
  Vec3 lo = vertices[0], hi = vertices[0];
  for (const Vec3& v : vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  bounds_.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vec3(0.0f));
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    // A negative index turns into a huge unsigned value, so the upper-bound check below rejects it
    // too.
    const auto a = static_cast<std::size_t>(triangles[i]), b = static_cast<std::size_t>(triangles[i + 1]),
               c = static_cast<std::size_t>(triangles[i + 2]);
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
    // Left unnormalised: its length is twice the triangle's area, so larger triangles weigh more
    // in a shared vertex's normal.
    const Vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (Vec3& n : normals) n = Normalized(n);
}

void Mesh::CopyFrom(const Mesh& source) {
  vertices = source.vertices;
  normals = source.normals;
  uv = source.uv;
  colors = source.colors;
  triangles = source.triangles;
  boneNames = source.boneNames;
  bindposes = source.bindposes;
  boneWeights = source.boneWeights;
  subMeshes = source.subMeshes;
  blendShapes = source.blendShapes;
  bounds_ = source.bounds_;
}

void Mesh::Clear() {
  vertices.clear();
  normals.clear();
  uv.clear();
  colors.clear();
  triangles.clear();
  boneNames.clear();
  bindposes.clear();
  boneWeights.clear();
  subMeshes.clear();
  blendShapes.clear();
  bounds_ = Bounds{};
}

int Mesh::subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }

std::vector<int> Mesh::GetTriangles(int subMesh) const {
  if (subMeshes.empty()) return subMesh == 0 ? triangles : std::vector<int>{};
  if (subMesh < 0 || subMesh >= static_cast<int>(subMeshes.size())) return {};
  const SubMesh& range = subMeshes[static_cast<std::size_t>(subMesh)];
  const int total = static_cast<int>(triangles.size());
  // A range reaching past the list is cut short: with 12 indices, start 6 and count 9 return the
  // last 6.
  const int start = std::clamp(range.indexStart, 0, total);
  const int end = std::clamp(range.indexStart + range.indexCount, start, total);
  return {triangles.begin() + start, triangles.begin() + end};
}

void Mesh::SetSubMeshTriangles(const std::vector<std::vector<int>>& lists) {
  triangles.clear();
  subMeshes.clear();
  for (const auto& list : lists) {
    // The start is taken before appending. Lists of 6 and 3 indices become ranges {0, 6} and {6,
    // 3}; the indices themselves are not rebased.
    subMeshes.push_back({static_cast<int>(triangles.size()), static_cast<int>(list.size())});
    triangles.insert(triangles.end(), list.begin(), list.end());
  }
}

int Mesh::GetBlendShapeIndex(std::string_view shapeName) const {
  for (std::size_t i = 0; i < blendShapes.size(); ++i)
    if (blendShapes[i].name == shapeName) return static_cast<int>(i);
  return -1;
}

bool Mesh::AddBlendShapeFrame(std::string_view shapeName, float weight, std::vector<Vec3> deltaVertices) {
  if (deltaVertices.size() != vertices.size()) {
    Log::Error(fmt::format("Mesh \"{}\": blend shape \"{}\" has {} offsets for {} vertices", name(), shapeName,
                           deltaVertices.size(), vertices.size()));
    return false;
  }
  int index = GetBlendShapeIndex(shapeName);
  if (index < 0) {
    blendShapes.push_back({std::string(shapeName), {}});
    index = static_cast<int>(blendShapes.size()) - 1;
  }
  auto& frames = blendShapes[static_cast<std::size_t>(index)].frames;
  // Weights must rise strictly within a shape, since BlendVerticesInto searches them in order. A
  // newly added shape has no frames yet, so it can't be refused here and left empty.
  if (!frames.empty() && weight <= frames.back().weight) {
    Log::Error(fmt::format("Mesh \"{}\": blend shape \"{}\" frame weight {} does not rise above {}", name(), shapeName,
                           weight, frames.back().weight));
    return false;
  }
  frames.push_back({weight, std::move(deltaVertices)});
  return true;
}

void Mesh::BlendVerticesInto(const std::vector<float>& weights, std::vector<Vec3>& out) const {
  out = vertices;
  // Weights match shapes by position; shapes without a weight stay at rest and surplus weights are
  // ignored.
  const std::size_t shapes = std::min(weights.size(), blendShapes.size());
  for (std::size_t s = 0; s < shapes; ++s) {
    const auto& frames = blendShapes[s].frames;
    const float w = weights[s];
    if (frames.empty() || w == 0.0f) continue;
    // The pair of frames around w (from rest to the first, or past the last, extrapolated).
    std::size_t hi = 0;
    while (hi + 1 < frames.size() && frames[hi].weight < w) ++hi;
    const float loWeight = hi == 0 ? 0.0f : frames[hi - 1].weight;
    const float span = frames[hi].weight - loWeight;
    // With frames at 50 and 100, w = 75 gives t = 0.5 between them and w = 150 gives t = 2, past
    // the last. A first frame at weight 0 has no span and is applied whole.
    const float t = span > 0.0f ? (w - loWeight) / span : 1.0f;
    for (std::size_t v = 0; v < out.size() && v < frames[hi].deltaVertices.size(); ++v) {
      const Vec3 lo = hi == 0 ? Vec3(0.0f) : frames[hi - 1].deltaVertices[v];
      out[v] += lo + (frames[hi].deltaVertices[v] - lo) * t;
    }
  }
}

void ScriptableObject::Describe(FieldVisitor&) {}

}  // namespace engine
