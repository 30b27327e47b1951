/*
 * Draws the world's meshes with one instanced draw for each group of renderers that share mesh,
 * texture, layer and blending. Gather() runs once a frame: it brings GPU copies up to date through
 * Upload() or Pose(), sorts the renderers into groups_ and sends all instances in one buffer.
 * Draw() then runs for each camera on what Gather() left. Collect() drops the groups along with
 * stale copies, so a Gather() has to come before the next Draw().
 */
#include "engine/gl/MeshPass.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <limits>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gl/GlTextures.h"
#include "engine/gl/RenderStats.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {
namespace {

// The mat4 takes four attribute locations, 4 to 7, which is why the colour sits at 8 and the
// cutoff and lit pair at 9. Fill() and DrawGroups() use the same numbers, so they have to change
// together.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec2 iCutoffLit;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out float vCutoff;
out float vLit;
void main() {
  vec4 world = iModel * vec4(aPos, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(iModel) * aNormal;
  vUv = aUv;
  vColor = aColor * iColor;
  vCutoff = iCutoffLit.x;
  vLit = iCutoffLit.y;
  gl_Position = uViewProj * world;
}
)";

constexpr const char* kFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in float vCutoff;
in float vLit;
uniform sampler2D uTexture;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
out vec4 oColor;
void main() {
  if (vWorld.y > vCutoff) discard;
  vec3 n = vNormal;
  // Meshes without normals are shaded flat from the surface's own slope.
  if (dot(n, n) < 1e-8) n = cross(dFdx(vWorld), dFdy(vWorld));
  n = normalize(n);
  float diffuse = abs(dot(n, -uLightDir));
  vec4 base = clamp(texture(uTexture, vUv) * vColor, 0.0, 1.0);
  vec3 lit = vLit > 0.5 ? base.rgb * (0.45 + 0.55 * diffuse * uLightColor) : base.rgb;
  oColor = vec4(min(lit, vec3(1.0)), base.a);
}
)";

// The lit side of every face faces the light; abs() above keeps back faces of thin or mirrored
// meshes from going black (the engine's meshes do not agree on a winding).

// Shader names with a drawing rule of their own; every other shader is lit and opaque.
constexpr std::string_view kUnlitShader = "Unlit";
constexpr std::string_view kTransparentShader = "Transparent";

std::uint64_t Fnv(std::uint64_t h, const void* data, std::size_t bytes) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

std::uint64_t Signature(const Mesh& m) {
  std::uint64_t h = 1469598103934665603ull;
  h = Fnv(h, m.vertices.data(), m.vertices.size() * sizeof(Vec3));
  h = Fnv(h, m.normals.data(), m.normals.size() * sizeof(Vec3));
  h = Fnv(h, m.uv.data(), m.uv.size() * sizeof(Vec2));
  h = Fnv(h, m.colors.data(), m.colors.size() * sizeof(Color));
  h = Fnv(h, m.triangles.data(), m.triangles.size() * sizeof(int));
  // The lengths separate the arrays: without them, a Vec3 moved from the end of the vertices to
  // the start of the normals would leave the same bytes and the same hash.
  const std::size_t sizes[5] = {m.vertices.size(), m.normals.size(), m.uv.size(), m.colors.size(), m.triangles.size()};
  return Fnv(h, sizes, sizeof sizes);
}

// The renderer's main colour: "_BaseColor", else "_Color", times "_Albedo" where there is one;
// each from the property block when it has the value, else from the material.
Color MainColor(const Renderer& r, const Material* m) {
  static const int baseColor = Shader::PropertyToID("_BaseColor");
  static const int color = Shader::PropertyToID("_Color");
  static const int albedo = Shader::PropertyToID("_Albedo");
  MaterialPropertyBlock block;
  if (r.HasPropertyBlock()) r.GetPropertyBlock(block);
  auto value = [&](int id, Color& out) {
    if (block.HasProperty(id)) out = block.GetColor(id);
    else if (m && m->HasProperty(id)) out = m->GetColor(id);
    else return false;
    return true;
  };
  Color c = Color::white;
  if (!value(baseColor, c)) value(color, c);
  Color tint;
  if (value(albedo, tint)) {
    // A bright (HDR) albedo shows as its hue at full strength: the dissolve material's (4, 4, 4, 4)
    // leaves the picture as it is, its hit flash (2.6, 0, 0, 2.6) turns it red.
    const float peak = std::max({tint.r, tint.g, tint.b, 1.0f});
    // The peak is at least 1, so an albedo of 0.5 in each colour channel halves the colour and is
    // not stretched to white.
    c = Color{c.r * tint.r / peak, c.g * tint.g / peak, c.b * tint.b / peak, c.a * std::min(tint.a, 1.0f)};
  }
  return c;
}

// World height above which the surface is cut away. The property block wins over the material;
// with neither set, the largest float leaves the mesh whole.
float Cutoff(const Renderer& r, const Material* m) {
  static const int id = Shader::PropertyToID("_CutoffHeight");
  if (r.HasPropertyBlock()) {
    MaterialPropertyBlock block;
    r.GetPropertyBlock(block);
    if (block.HasProperty(id)) return block.GetFloat(id);
  }
  if (m && m->HasProperty(id)) return m->GetFloat(id);
  return std::numeric_limits<float>::max();
}

}  // namespace

MeshPass::MeshPass() : program_("mesh", kVertex, kFragment) {
  viewProj_ = program_.Uniform("uViewProj");
  lightDir_ = program_.Uniform("uLightDir");
  lightColor_ = program_.Uniform("uLightColor");
  texture_ = program_.Uniform("uTexture");
  glGenBuffers(1, &instanceBuffer_);
}

MeshPass::~MeshPass() {
  for (auto& [key, m] : meshes_) Release(m);
  for (auto& [key, p] : posed_) Release(p.gpu);
  glDeleteBuffers(1, &instanceBuffer_);
}

void MeshPass::Release(const GpuMesh& g) {
  glDeleteVertexArrays(1, &g.vao);
  glDeleteBuffers(1, &g.vbo);
  glDeleteBuffers(1, &g.ebo);
}

// Returns the mesh's GPU copy, or null when it cannot be drawn. The contents are hashed at most
// once a frame however many renderers share the mesh, so a change made after that first call shows
// a frame later.
MeshPass::GpuMesh* MeshPass::Upload(const Mesh& mesh, int frame) {
  GpuMesh& g = meshes_[mesh.GetInstanceID()];
  if (g.lastUsed == frame) return g.valid ? &g : nullptr;
  g.lastUsed = frame;
  const std::uint64_t signature = Signature(mesh);
  // Without a vertex array the copy was never filled, so a matching signature proves nothing and
  // Fill() decides again.
  if (g.vao && signature == g.signature) return g.valid ? &g : nullptr;
  g.signature = signature;
  g.handle = mesh.handle();
  return Fill(g, mesh, mesh, GL_STATIC_DRAW) ? &g : nullptr;
}

// Keeps one baked mesh per renderer, as two bodies sharing a source can stand in different poses.
// baked is set before the early return, so the caller gets the posed mesh even on a second call in
// the same frame; source gives Fill() the name and id for its warning.
MeshPass::GpuMesh* MeshPass::Pose(SkinnedMeshRenderer& renderer, const Mesh& source, int frame, const Mesh*& baked) {
  Posed& p = posed_[renderer.GetInstanceID()];
  if (!p.mesh) p.mesh = std::make_unique<Mesh>();
  baked = p.mesh.get();
  GpuMesh& g = p.gpu;
  if (g.lastUsed == frame) return g.valid ? &g : nullptr;
  g.lastUsed = frame;
  g.handle = renderer.handle();
  // Poses change most frames; uploading each one costs less than finding out whether it did.
  renderer.BakeMesh(*p.mesh);
  return Fill(g, *p.mesh, source, GL_DYNAMIC_DRAW) ? &g : nullptr;
}

// Sends the mesh to the GPU, making the GL objects the first time. A valid mesh has vertices, an
// index count that is a non-zero multiple of 3, and each index in range: with 4 vertices, 3 passes
// and 4 is refused. An invalid mesh returns false before GL is touched.
bool MeshPass::Fill(GpuMesh& g, const Mesh& mesh, const Mesh& source, GLenum usage) {
  const std::size_t n = mesh.vertices.size();
  const bool newTriangles = mesh.triangles != g.triangles;
  // A mesh that passed before is not checked again while its triangles and vertex count stand.
  if (newTriangles || n != g.vertexCount || !g.valid) {
    g.valid = n > 0 && !mesh.triangles.empty() && mesh.triangles.size() % 3 == 0;
    for (int index : mesh.triangles)
      if (index < 0 || static_cast<std::size_t>(index) >= n) g.valid = false;
  }
  g.vertexCount = n;
  if (!g.valid) {
    if (!mesh.triangles.empty() && reported_.insert(source.GetInstanceID()).second)
      Log::Warning("render: mesh \"" + source.name() + "\" has triangles that name missing vertices; not drawn");
    return false;
  }

  // Interleaved position, normal, uv, colour; absent channels read zero normal, zero uv, white.
  vertexData_.resize(n * 12);
  for (std::size_t i = 0; i < n; ++i) {
    const Vec3 p = mesh.vertices[i];
    const Vec3 nrm = i < mesh.normals.size() ? mesh.normals[i] : Vec3(0.0f);
    const Vec2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vec2(0.0f);
    const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::white;
    const float values[12] = {p.x, p.y, p.z, nrm.x, nrm.y, nrm.z, uv.x, uv.y, c.r, c.g, c.b, c.a};
    std::memcpy(&vertexData_[i * 12], values, sizeof values);
  }
  const bool made = !g.vao;
  if (made) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ebo);
  }
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  const auto bytes = static_cast<GLsizeiptr>(n * 12 * sizeof(float));
  // Same size, same buffer: only its contents are replaced.
  if (bytes == g.vertexBytes) {
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertexData_.data());
  } else {
    glBufferData(GL_ARRAY_BUFFER, bytes, vertexData_.data(), usage);
    g.vertexBytes = bytes;
  }
  if (made) {
    const GLsizei stride = 12 * sizeof(float);
    const int sizes[4] = {3, 3, 2, 4};
    int offset = 0;
    for (GLuint a = 0; a < 4; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset * sizeof(float))));
      offset += sizes[a];
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // These advance once per instance, not per vertex. Their pointers are left to DrawGroups(),
    // because each group starts at its own place in the shared buffer.
    for (GLuint a = 4; a < 10; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribDivisor(a, 1);
    }
  }
  if (newTriangles) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    const auto indexBytes = static_cast<GLsizeiptr>(mesh.triangles.size() * sizeof(int));
    if (mesh.triangles.size() == g.triangles.size())
      glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, indexBytes, mesh.triangles.data());
    else glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, mesh.triangles.data(), usage);
    // Replaced after the size test above, which needs the old count to tell whether the buffer can
    // be reused.
    g.triangles = mesh.triangles;
    g.indexCount = static_cast<GLsizei>(mesh.triangles.size());
  }
  glBindVertexArray(0);
  return true;
}

// Rebuilds the frame's instance lists. Groups are emptied but kept, so the positions stored in
// groupIndex_ stay right; a group left empty is skipped when drawing. Without a world nothing is
// gathered.
void MeshPass::Gather(int frame, GlTextures& textures) {
  for (Group& g : groups_) g.instances.clear();
  const World* world = World::Current();
  if (!world) return;

  const auto& lights = Light::allLights();
  const Light* light = nullptr;
  for (const Light* l : lights)
    if (l->isActiveAndEnabled()) {
      light = l;
      break;
    }
  if (light) {
    lightDirection_ = glm::normalize(light->transform()->forward());
    const Color c = light->color();
    lightTint_ = Vec3(c.r, c.g, c.b) * light->intensity();
  } else {
    // The usual default sun (a light turned 50 degrees down and 30 to the left), as scenes author it.
    lightDirection_ = glm::normalize(Vec3(-0.32f, -0.77f, 0.55f));
    lightTint_ = Vec3(1.0f);
  }

  for (const auto& object : world->objects()) {
    const GameObject* go = object.get();
    if (!go || !go->activeInHierarchy()) continue;
    for (const auto& c : go->components()) {
      const auto* renderer = dynamic_cast<const Renderer*>(c.get());
      if (!renderer || !renderer->enabled()) continue;
      const Mesh* mesh = nullptr;
      GpuMesh* gpu = nullptr;
      if (dynamic_cast<const MeshRenderer*>(renderer)) {
        const auto* filter = go->GetComponent<MeshFilter>();
        mesh = filter ? filter->sharedMesh() : nullptr;
        if (mesh) gpu = Upload(*mesh, frame);
      } else if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(c.get())) {
        // A skinned or blend-shaped mesh is posed, and Pose() redirects mesh to the baked copy,
        // whose id goes into the group key below. A plain mesh under this renderer is shared like
        // any other.
        mesh = skinned->sharedMesh();
        if (mesh && (mesh->isSkinned() || mesh->blendShapeCount() > 0)) gpu = Pose(*skinned, *mesh, frame, mesh);
        else if (mesh) gpu = Upload(*mesh, frame);
      }
      if (!gpu) continue;
      const Material* material = renderer->sharedMaterial();
      const Color color = MainColor(*renderer, material);
      const GLuint texture = textures.Get(material ? material->mainTexture() : nullptr, frame);
      const std::string& shader = material ? material->shader() : std::string();
      const bool transparent = color.a < 0.999f || shader == kTransparentShader;

      // Colour, cutoff and lighting travel with each instance and so stay out of the key: twenty
      // crates of one mesh, texture and layer are one draw even if each has its own tint. A crate
      // whose alpha is below 0.999 goes to a blended group instead.
      const GroupKey key{mesh->GetInstanceID(), texture, go->layer(), transparent};
      auto [it, added] = groupIndex_.try_emplace(key, groups_.size());
      if (added) groups_.push_back(Group{gpu, texture, transparent, go->layer(), {}, 0});
      Group& target = groups_[it->second];
      Instance inst;
      std::memcpy(inst.model, glm::value_ptr(go->transform()->localToWorldMatrix()), sizeof inst.model);
      inst.color[0] = color.r, inst.color[1] = color.g, inst.color[2] = color.b, inst.color[3] = color.a;
      inst.cutoff = Cutoff(*renderer, material);
      inst.lit = shader == kUnlitShader ? 0.0f : 1.0f;
      target.instances.push_back(inst);
    }
  }
  UploadInstances();
}

// Lays the groups end to end and notes where each starts: sizes 3, 0 and 2 give first values 0, 3
// and 3.
void MeshPass::UploadInstances() {
  // One buffer for the whole frame, uploaded once for every camera: a buffer per draw would cost
  // the driver an allocation per group, and each skinned body is a group of its own.
  frameInstances_.clear();
  for (Group& g : groups_) {
    g.first = frameInstances_.size();
    frameInstances_.insert(frameInstances_.end(), g.instances.begin(), g.instances.end());
  }
  if (frameInstances_.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const auto bytes = static_cast<GLsizeiptr>(frameInstances_.size() * sizeof(Instance));
  if (bytes > instanceCapacity_) {
    glBufferData(GL_ARRAY_BUFFER, bytes, frameInstances_.data(), GL_STREAM_DRAW);
    instanceCapacity_ = bytes;
  } else {
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, frameInstances_.data());
  }
}

void MeshPass::DrawGroups(bool transparent, int cullingMask, RenderStats& stats) {
  for (const Group& g : groups_) {
    // Layers are bits of the mask: a group on layer 5 is drawn when bit 5, value 32, is set.
    if (g.transparent != transparent || g.instances.empty() || !(cullingMask & (1 << g.layer))) continue;
    glBindVertexArray(g.mesh->vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const GLsizei stride = sizeof(Instance);
    // GL 3.3 and ES 3.0 draws take no base instance, so the attribute pointers are moved to the
    // group's first instance: with first at 3, they start 3 * sizeof(Instance) bytes in.
    const std::size_t base = g.first * sizeof(Instance);
    const auto at = [base](std::size_t offset) {
      return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(base + offset));
    };
    for (GLuint col = 0; col < 4; ++col)
      glVertexAttribPointer(4 + col, 4, GL_FLOAT, GL_FALSE, stride, at(col * 4 * sizeof(float)));
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, color)));
    // Reads two floats from cutoff on, so lit has to follow it directly in Instance.
    glVertexAttribPointer(9, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, cutoff)));
    glBindTexture(GL_TEXTURE_2D, g.texture);
    glDrawElementsInstanced(GL_TRIANGLES, g.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(g.instances.size()));
    ++stats.drawCalls;
    ++stats.meshBatches;
    stats.meshInstances += static_cast<int>(g.instances.size());
  }
}

// Opaque groups go first and write depth; transparent ones are then tested against that depth
// without adding to it, so they do not hide one another.
void MeshPass::Draw(const Camera& camera, RenderStats& stats) {
  if (!program_.ok()) return;
  program_.Use();
  const Mat4 viewProj = camera.projectionMatrix() * camera.worldToCameraMatrix();
  glUniformMatrix4fv(viewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
  glUniform3fv(lightDir_, 1, glm::value_ptr(lightDirection_));
  glUniform3fv(lightColor_, 1, glm::value_ptr(lightTint_));
  glUniform1i(texture_, 0);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  DrawGroups(false, camera.cullingMask(), stats);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  DrawGroups(true, camera.cullingMask(), stats);
  // Depth writes go back on, because the depth clear for the next camera would otherwise have no
  // effect.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

void MeshPass::Collect(int frame, int maxAge) {
  // Groups are rebuilt from scratch now and then, so kinds that no longer occur stop costing.
  groups_.clear();
  // Holds positions in groups_, so the two are emptied together. The groups also point at GPU
  // copies that may be erased below.
  groupIndex_.clear();
  // With maxAge 300 at frame 600, a copy last used at 300 is kept and one from 299 goes. One whose
  // mesh or renderer no longer resolves goes at any age.
  const auto stale = [&](const GpuMesh& g) { return frame - g.lastUsed > maxAge || !ObjectTable::Resolve(g.handle); };
  std::erase_if(meshes_, [&](auto& entry) {
    if (!stale(entry.second)) return false;
    Release(entry.second);
    return true;
  });
  std::erase_if(posed_, [&](auto& entry) {
    if (!stale(entry.second.gpu)) return false;
    Release(entry.second.gpu);
    return true;
  });
}

}  // namespace engine
