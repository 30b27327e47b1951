#pragma once
// Assets: the resource kinds that are not game objects. They are loaded by Resources, cached by
// path and owned by the world's resource cache; code refers to them with Ref<T> like any object.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

class FieldVisitor;

// How texture coordinates outside 0..1 are read.
enum class TextureWrapMode { Repeat, Clamp };

// An RGBA image, row 0 at the bottom (texture coordinates have v up).
//
// A texture read from a file knows its size at once and decodes its pixels on their first use
// (headless runs never draw, so most pictures are never decoded).
class Texture2D : public NamedObject {
public:
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;
  // Fills `pixels` (width × height, row 0 at the bottom) or returns false, having said why.
  using Decoder = std::function<bool(std::vector<Color32>& pixels)>;

  Texture2D() = default;
  Texture2D(int width, int height);
  // A texture of that size whose pixels `decode` makes on first use; if it fails they stay
  // opaque black, as a new texture's are.
  Texture2D(int width, int height, Decoder decode);
  int width() const { return width_; }
  int height() const { return height_; }
  Color GetPixel(int x, int y) const;  // coordinates clamp to the edge
  void SetPixel(int x, int y, Color c);
  // Bilinear sample at texture coordinates u, v: texel centres at (i + 0.5) / size, and outside
  // 0..1 the wrap mode's rule (repeat: the image tiles, neighbours across the edge included;
  // clamp: the edge texels continue).
  Color GetPixelBilinear(float u, float v) const;
  const std::vector<Color32>& pixels() const { return Pixels(); }
  std::vector<Color32>& pixels() { return Pixels(); }

private:
  std::vector<Color32>& Pixels() const;

  int width_ = 0;
  int height_ = 0;
  // Filled on first use when decode_ is set.
  mutable std::vector<Color32> pixels_;
  mutable Decoder decode_;
};

// A rectangle of a texture shown in the UI.
class Sprite : public NamedObject {
public:
  Ref<Texture2D> texture;
  Rect rect;               // in texture pixels
  Vec2 pivot{0.5f, 0.5f};  // normalised
  float pixelsPerUnit = 100.0f;
};

// Up to four bones moving one vertex, strongest first; the weights add up to 1 (unused slots 0).
struct BoneWeight {
  int boneIndex[4] = {0, 0, 0, 0};
  float weight[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

// A triangle mesh with optional per-vertex normals, texture coordinates and colours. A skinned
// mesh also names its bones and keeps their bind poses and the per-vertex weights; its vertices
// are stored in the bind pose.
class Mesh : public NamedObject {
public:
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  std::vector<Vec2> uv;
  std::vector<Color> colors;
  std::vector<int> triangles;  // three indices per triangle

  // Skinning: bone i is boneNames[i]; bindposes[i] takes mesh space into that bone's space in the
  // bind pose; boneWeights is parallel to vertices (empty for a mesh without bones).
  std::vector<std::string> boneNames;
  std::vector<Mat4> bindposes;
  std::vector<BoneWeight> boneWeights;
  bool isSkinned() const { return !boneNames.empty(); }

  // Copies every vertex stream, the triangles, the sub-meshes, the blend shapes and the skinning
  // data of `source` (its name aside).
  void CopyFrom(const Mesh& source);

  Bounds bounds() const { return bounds_; }
  void RecalculateBounds();
  void RecalculateNormals();
  void Clear();
  int vertexCount() const { return static_cast<int>(vertices.size()); }

  // Sub-meshes: consecutive ranges of `triangles`, one per material slot. With none set, the mesh
  // is one sub-mesh of all its triangles.
  struct SubMesh {
    int indexStart = 0;
    int indexCount = 0;
  };
  std::vector<SubMesh> subMeshes;
  int subMeshCount() const;
  // The triangles of one sub-mesh (empty for an index it lacks).
  std::vector<int> GetTriangles(int subMesh) const;
  // Replaces `triangles` by the lists laid end to end, one sub-mesh each.
  void SetSubMeshTriangles(const std::vector<std::vector<int>>& lists);

  // Blend shapes: named offsets of every vertex, reached in full at a frame's weight (0..100);
  // between frames (and from 0 to the first) the offsets blend linearly.
  struct BlendShapeFrame {
    float weight = 100.0f;
    std::vector<Vec3> deltaVertices;
  };
  struct BlendShape {
    std::string name;
    std::vector<BlendShapeFrame> frames;  // by rising weight
  };
  std::vector<BlendShape> blendShapes;
  int blendShapeCount() const { return static_cast<int>(blendShapes.size()); }
  // -1 for a name the mesh lacks.
  int GetBlendShapeIndex(std::string_view shapeName) const;
  // Appends a frame to the named shape (made on first use); false (with an error line) when the
  // offsets do not match the vertex count or the weight does not rise above the previous frame's.
  bool AddBlendShapeFrame(std::string_view shapeName, float weight, std::vector<Vec3> deltaVertices);
  // Sets `out` to the vertices with every shape applied at weights[index] (missing weights are
  // 0), reusing its storage: a window poses its meshes every frame.
  void BlendVerticesInto(const std::vector<float>& weights, std::vector<Vec3>& out) const;

private:
  Bounds bounds_;
};

// A text file's contents.
class TextAsset : public NamedObject {
public:
  std::string text;
};

// A record: a data object with authored fields, loaded from a JSON file by resource path.
class ScriptableObject : public NamedObject {
public:
  virtual void Describe(FieldVisitor& visitor);
};

}  // namespace engine
