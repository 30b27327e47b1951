/*
 * Rebuilds this object's children as coloured blocks made from the meshes under prefab. Convert
 * clears the old children, makes a group for each source mesh and fills it, then runs
 * PieceOptimization and TranslateScript. These steps pass their work on through the child
 * hierarchy alone, and their order is fixed: thinning finds blocks by their PixelPieceCreator
 * component, which the last step removes. Progress goes to onProgress when it is set.
 */
#include "game/pixels/PixelCreator.h"

#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/Extend.h"
#include "game/core/ReadOnly.h"
#include "game/pixels/PixelCreatorConfig.h"
#include "game/pixels/PixelCreatorRules.h"
#include "game/pixels/PixelPiece.h"
#include "game/pixels/PixelThinning.h"

namespace {

// One source mesh as the conversion reads it.
struct Source {
  // All three pointers are borrowed from the prefab's components. Sources never lists a null mesh,
  // but material may be null.
  engine::Transform* transform;
  const engine::Mesh* mesh;
  const engine::Material* material;
};

std::vector<Source> Sources(engine::Transform* prefab, bool skinned) {
  std::vector<Source> found;
  if (!prefab) return found;
  if (skinned) {
    for (engine::SkinnedMeshRenderer* r : prefab->gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>())
      if (r->sharedMesh()) found.push_back({r->transform(), r->sharedMesh(), r->sharedMaterial()});
  } else {
    for (engine::MeshFilter* f : prefab->gameObject()->GetComponentsInChildren<engine::MeshFilter>()) {
      // A mesh filter without a renderer is still converted; its null material leads to white
      // blocks.
      const auto* r = f->GetComponent<engine::MeshRenderer>();
      if (f->sharedMesh()) found.push_back({f->transform(), f->sharedMesh(), r ? r->sharedMaterial() : nullptr});
    }
  }
  return found;
}

}  // namespace

void PixelCreator::CopySettings(const PixelCreatorConfig& config) {
  pieceScale = config.pieceScale;
  verSpace = config.verSpace;
  deleteDistance = config.deleteDistance;
  addDistance = config.addDistance;
  deleteChilderDistance = config.deleteChilderDistance;
  OnValidate();
}

// Only these three settings are bounded; pieceScale and deleteChilderDistance are used as given.
void PixelCreator::OnValidate() { PixelCreatorRules::Validate(verSpace, deleteDistance, addDistance); }

void PixelCreator::Create3DPixel() { Convert(false); }

void PixelCreator::Create3DPixel_Human() { Convert(true); }

long PixelCreator::Triangles(bool skinned) const {
  long total = 0;
  // Three indices make a triangle, and the division drops an incomplete one at the end, just as
  // Convert does.
  for (const Source& s : Sources(prefab.get(), skinned)) total += static_cast<long>(s.mesh->triangles.size() / 3);
  return total;
}

void PixelCreator::Convert(bool skinned) {
  OnValidate();
  // The old result goes before the block is checked, so a conversion without a block leaves no
  // children.
  DeleteChildren();
  const PixelPieceCreator* block = piece.get();
  if (!block) {
    Extend::ErrorLine(Extend::GetPath(gameObject()) + ": PixelCreator has no block (\"piece\")");
    return;
  }
  const std::vector<Source> sources = Sources(prefab.get(), skinned);
  const long total = Triangles(skinned);
  long done = 0;
  const engine::Vec3 scale = pieceScale * engine::kVecOne;

  for (const Source& s : sources) {
    const engine::Mesh& mesh = *s.mesh;
    engine::GameObject* group = engine::GameObject::Create(s.transform->gameObject()->name());
    engine::Transform* groupTransform = group->transform();
    groupTransform->SetParent(transform(), false);
    // The group takes the source's name and position but not its rotation or scale; those are
    // already in the world positions worked out by TransformPoint.
    groupTransform->SetPosition(s.transform->position());
    const std::unique_ptr<engine::Texture2D> texture =
        Extend::TextureToTexture2D(s.material ? s.material->mainTexture() : nullptr);
    const engine::Color materialColor = s.material ? s.material->color() : engine::Color::white;
    // Corners index uv and vertices with the same number, so the texture is read only when both
    // have the same length.
    const bool sampled = texture && mesh.uv.size() == mesh.vertices.size();
    const int vertexCount = mesh.vertexCount();

    // Parents the block before setting its world position, so that parenting cannot shift it. The
    // name is the child count including the new block, so a group's blocks are "1", "2" and so on.
    auto place = [&](engine::Vec3 position, engine::Color color) {
      PixelPieceCreator* made = engine::Instantiate(block);
      engine::Transform* t = made->transform();
      t->SetParent(groupTransform, false);
      t->SetPosition(position);
      t->SetLocalScale(scale);
      made->gameObject()->SetName(std::to_string(groupTransform->childCount()));
      made->color = color;
      return made;
    };

    const std::vector<int>& triangles = mesh.triangles;
    if (triangles.size() >= 3) {
      const std::size_t count = triangles.size() / 3;
      for (std::size_t tri = 0; tri < count; ++tri) {
        for (std::size_t c = 0; c < 3; ++c) {
          const int v = triangles[3 * tri + c];
          if (v < 0 || v >= vertexCount) continue;  // an index past the vertices names no corner
          const engine::Vec3 position = s.transform->TransformPoint(mesh.vertices[static_cast<std::size_t>(v)]);
          const engine::Color color = sampled ? texture->GetPixelBilinear(mesh.uv[static_cast<std::size_t>(v)].x,
                                                                          mesh.uv[static_cast<std::size_t>(v)].y)
                                              : materialColor;
          place(position, color);
          if (c == 2) continue;  // the edge from corner 2 back to corner 0 gets no fill
          const int w = triangles[3 * tri + c + 1];
          // The corner placed above stays; only the fill along this edge is dropped.
          if (w < 0 || w >= vertexCount) continue;
          const engine::Vec3 q = s.transform->TransformPoint(mesh.vertices[static_cast<std::size_t>(w)]);
          const float d = glm::distance(position, q);
          // For d = 0.25 and addDistance = 0.1, n is 3.5 and m runs 1, 2, 3, placing blocks at
          // about 0.071, 0.143 and 0.214. The step d / n always stays below addDistance.
          const float n = d / addDistance + 1.0f;
          // Written as a negation so that a NaN distance is skipped too. An infinite n would keep
          // the loop below from ever ending.
          if (!(d > addDistance) || !std::isfinite(n)) continue;
          for (float m = 1.0f; m < n; m += 1.0f) place(position + (q - position) * m / n, color);
        }
        // Reports every 256 triangles and at the last one. The skips above leave only the corner
        // or its edge, so triangles with bad indices still count and done reaches total.
        if (onProgress && (++done % 256 == 0 || done == total)) onProgress("triangles", done, total);
      }
    }
  }
  PieceOptimization();
  TranslateScript();
}

void PixelCreator::DeleteChildren() {
  // The count is taken once and child 0 removed that many times. This relies on immediate
  // destruction: a delayed one would leave the same child in front.
  for (int n = transform()->childCount(); n > 0; --n)
    engine::Object::DestroyImmediate(transform()->GetChild(0)->gameObject());
}

void PixelCreator::PieceOptimization() {
  if (onProgress) onProgress("thinning", 0, 2);
  std::vector<PixelPieceCreator*> blocks = GetComponentsInChildren<PixelPieceCreator>();
  const int before = static_cast<int>(blocks.size());
  std::vector<engine::Vec3> points;
  points.reserve(blocks.size());
  for (const PixelPieceCreator* b : blocks) points.push_back(b->transform()->position());
  // The walk below goes through stay once, side by side with blocks, so its indices must ascend.
  // With 5 blocks and stay = 0, 2, 3, blocks 1 and 4 are destroyed.
  const std::vector<int> stay = PixelThinning::Survivors(points, deleteDistance);
  std::vector<PixelPieceCreator*> left;
  left.reserve(stay.size());
  std::size_t next = 0;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (next < stay.size() && stay[next] == static_cast<int>(i)) {
      left.push_back(blocks[i]);
      ++next;
    } else {
      // Destroyed at once, so that TranslateScript's later search does not find it. From here on
      // only left may be used, as blocks still holds the dead pointers.
      engine::Object::DestroyImmediate(blocks[i]->gameObject());
    }
  }
  if (onProgress) onProgress("thinning", 1, 2);

  std::vector<engine::Transform*> cubes;
  // Only the direct children of surviving blocks are compared, so a cube of a deleted block cannot
  // hide one that stays.
  for (const PixelPieceCreator* b : left)
    for (engine::Transform* child : b->transform()->children()) cubes.push_back(child);
  points.clear();
  for (const engine::Transform* c : cubes) points.push_back(c->position());
  const std::vector<int> shown = PixelThinning::Survivors(points, deleteChilderDistance);
  const int hidden = static_cast<int>(cubes.size() - shown.size());
  next = 0;
  for (std::size_t i = 0; i < cubes.size(); ++i) {
    // Surplus small cubes are switched off, not destroyed, so each block keeps all its children.
    if (next < shown.size() && shown[next] == static_cast<int>(i)) ++next;
    else cubes[i]->gameObject()->SetActive(false);
  }
  if (onProgress) onProgress("thinning", 2, 2);
  Extend::Log(Extend::Colorful(
      fmt::format("优化前碎片总数量{0}，优化后碎片总数量{1}， 碎片内部优化隐藏数量{2}", before, left.size(), hidden),
      engine::Color::green));
}

void PixelCreator::TranslateScript() {
  for (PixelPieceCreator* block : GetComponentsInChildren<PixelPieceCreator>()) {
    auto* cube = block->gameObject()->AddComponent<PixelPiece>();
    // The colour has to be copied before the next line destroys its source. That call removes the
    // component alone; the object stays with its new PixelPiece.
    cube->color = block->color;
    engine::Object::DestroyImmediate(block);
  }
}

void PixelCreator::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "piece", piece, CNNameAttribute("像素物体"));
  engine::Field(v, "prefab", prefab, CNNameAttribute("转换对象"));
  engine::Field(v, "pieceScale", pieceScale, CNNameAttribute("像素物体大小"));
  engine::Field(v, "verSpace", verSpace, CNNameAttribute("遍历顶点间隔"));
  engine::Field(v, "deleteDistance", deleteDistance, CNNameAttribute("优化距离检测"));
  engine::Field(v, "addDistance", addDistance, CNNameAttribute("添加距离范围"));
  engine::Field(v, "deleteChilderDistance", deleteChilderDistance, CNNameAttribute("碎片内子物体优化检测范围"));
}
