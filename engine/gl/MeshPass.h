#pragma once
// MeshPass: draws the world's mesh renderers for one camera.
//
// Renderers are grouped by mesh, texture and blending, and each group is one instanced draw whose
// instances carry their own transform, colour and dissolve height — so thousands of cubes sharing a
// mesh cost one draw, whatever their materials' colours. The colour is the material's (or the
// property block's) "_BaseColor", else "_Color", times its "_Albedo" if it has one (an HDR albedo
// counts by its hue); "_CutoffHeight" hides what lies above that world height. One directional
// light (the first enabled Light, else a fixed default) shades with a lambert term over an ambient
// floor; vertex colours multiply. The shader "Unlit" is not shaded; "Transparent", and any colour
// with alpha below 1, blends over what is behind.
//
// Meshes are uploaded on first use and again when their contents change; a mesh whose triangles
// name missing vertices is not drawn and is reported once. A skinned renderer whose mesh has bones
// or blend shapes is drawn as it is posed now: baked every frame into a mesh and a vertex buffer of
// its own, both kept between frames (the buffer is re-made only when its size changes), so a warm
// pose allocates nothing. Other skinned renderers draw their mesh as stored, like mesh renderers.

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Object.h"
#include "engine/gl/Gl.h"
#include "engine/gl/GlProgram.h"
#include "engine/math/Math.h"

namespace engine {

class Camera;
class Mesh;
class GlTextures;
class SkinnedMeshRenderer;
struct RenderStats;

class MeshPass {
public:
  MeshPass();
  ~MeshPass();
  MeshPass(const MeshPass&) = delete;
  MeshPass& operator=(const MeshPass&) = delete;

  // Gathers this frame's renderers (once per frame, for every camera).
  void Gather(int frame, GlTextures& textures);
  void Draw(const Camera& camera, RenderStats& stats);
  // How many instanced draws this frame's renderers make at most (all layers seen).
  std::size_t groupCount() const { return groups_.size(); }
  // Releases meshes not used for a while or destroyed.
  void Collect(int frame, int maxAge);

private:
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
    GLsizeiptr vertexBytes = 0;  // the vertex buffer's size
    std::size_t vertexCount = 0;
    std::vector<int> triangles;  // what the index buffer holds
    std::uint64_t signature = 0;
    ObjectHandle handle;  // the mesh, or the skinned renderer that poses it
    int lastUsed = -1;
    bool valid = false;
  };
  // A skinned renderer's pose: the mesh it bakes into and that mesh's buffers.
  struct Posed {
    std::unique_ptr<Mesh> mesh;
    GpuMesh gpu;
  };
  struct Instance {
    float model[16];
    float color[4];
    float cutoff;
    float lit;  // 0 for the unlit shader
  };
  struct Group {
    GpuMesh* mesh;
    GLuint texture;
    bool transparent;
    int layer;  // cameras cull by layer
    std::vector<Instance> instances;
    std::size_t first;  // where its instances start in the frame's instance buffer
  };

  GpuMesh* Upload(const Mesh& mesh, int frame);
  // Bakes the renderer's pose and uploads it; the baked mesh is `*baked`.
  GpuMesh* Pose(SkinnedMeshRenderer& renderer, const Mesh& source, int frame, const Mesh*& baked);
  // Writes `mesh` into g's buffers; false (reported once, under `source`) when it cannot be drawn.
  bool Fill(GpuMesh& g, const Mesh& mesh, const Mesh& source, GLenum usage);
  static void Release(const GpuMesh& g);
  void UploadInstances();
  void DrawGroups(bool transparent, int cullingMask, RenderStats& stats);

  GlProgram program_;
  GLint viewProj_ = -1, lightDir_ = -1, lightColor_ = -1, texture_ = -1;
  GLuint instanceBuffer_ = 0;
  GLsizeiptr instanceCapacity_ = 0;
  std::vector<Instance> frameInstances_;              // every group's instances, laid end to end
  std::unordered_map<std::int64_t, GpuMesh> meshes_;  // by mesh
  std::unordered_map<std::int64_t, Posed> posed_;     // by skinned renderer
  std::vector<float> vertexData_;                     // interleaved vertices, reused by every upload
  std::unordered_set<std::int64_t> reported_;
  std::vector<Group> groups_;
  struct GroupKey {
    std::int64_t mesh;
    GLuint texture;
    int layer;
    bool transparent;
    auto operator<=>(const GroupKey&) const = default;
  };
  std::map<GroupKey, std::size_t> groupIndex_;
  Vec3 lightDirection_{0.0f, -1.0f, 0.0f};
  Vec3 lightTint_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
