/*
 * Gathers materials, sub-meshes and bones from the given parts into parallel working lists, then
 * builds one mesh and one renderer on the skeleton from them. The lists are members that each run
 * clears first, and BuildAtlas reads them, so it can only run after they are filled. Its result
 * decides both how the sub-meshes are joined and which materials the new renderer gets.
 */
#include "game/effects/AvatarCloth.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/mesh/OwnedMesh.h"
#include "engine/mesh/TextureAtlas.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/Extend.h"

void AvatarCloth::CombineSceneObject(engine::GameObject* skeleton,
                                     const std::vector<engine::SkinnedMeshRenderer*>& meshes, bool combine) {
  if (!skeleton) return;
  transforms = skeleton->GetComponentsInChildren<engine::Transform>(true);
  materials.clear();
  combineInstances.clear();
  bones.clear();
  olduv.clear();
  // Cleared up front so that NewMaterial and NewDiffuseTex return null after a run that makes no
  // atlas.
  newMaterial.reset();
  newDiffuseTex.reset();

  for (engine::SkinnedMeshRenderer* part : meshes) {
    if (!part) continue;
    // Null materials are kept as entries, since BuildAtlas pairs material j with sub-mesh j purely
    // by position.
    for (const auto& m : part->sharedMaterials()) materials.push_back(m.get());
    if (engine::Mesh* mesh = part->sharedMesh())
      for (int k = 0; k < mesh->subMeshCount(); ++k) combineInstances.push_back({mesh, k, engine::Mat4(1.0f)});
    for (const auto& bone : part->bones()) {
      if (!bone) continue;
      // Bones are matched by name alone; if several transforms share a name, the first in the
      // child list wins.
      const auto found = std::find_if(transforms.begin(), transforms.end(),
                                      [&](const engine::Transform* t) { return t->name() == bone->name(); });
      if (found != transforms.end()) bones.push_back(*found);
    }
  }

  std::vector<std::unique_ptr<engine::Mesh>> pieces;
  // Without `combine` the atlas is not even tried; a failed attempt takes the same path below as
  // one that was not asked for.
  const bool atlased = combine && BuildAtlas(pieces);

  // The old renderers go before the new one is added, so this loop cannot pick up the new one.
  for (auto* old : skeleton->GetComponents<engine::SkinnedMeshRenderer>()) engine::Object::DestroyImmediate(old);
  auto* renderer = skeleton->AddComponent<engine::SkinnedMeshRenderer>();
  auto combined = std::make_unique<engine::Mesh>();
  combined->SetName(skeleton->name() + " Combined");
  if (atlased) {
    std::vector<engine::CombineInstance> records;
    // The pieces already hold one sub-mesh each, hence index 0. They are merged into a single
    // sub-mesh to suit the single atlas material, while the other branch keeps the sub-meshes
    // apart for the material list.
    for (const auto& piece : pieces) records.push_back({piece.get(), 0, engine::Mat4(1.0f)});
    engine::CombineMeshes(records, *combined, true, false);
  } else {
    engine::CombineMeshes(combineInstances, *combined, false, false);
  }
  auto* owner = skeleton->GetComponent<engine::OwnedMesh>();
  if (!owner) owner = skeleton->AddComponent<engine::OwnedMesh>();
  renderer->SetSharedMesh(owner->Keep(std::move(combined)));
  renderer->SetBones({bones.begin(), bones.end()});
  if (atlased) renderer->SetSharedMaterial(newMaterial.get());
  else renderer->SetSharedMaterials(materials);
}

bool AvatarCloth::BuildAtlas(std::vector<std::unique_ptr<engine::Mesh>>& pieces) {
  std::vector<const engine::Texture2D*> textures;
  // A missing material still adds a null texture, which keeps the texture indices equal to the
  // material indices.
  for (const engine::Material* m : materials) textures.push_back(m ? m->GetTexture(COMBINE_DIFFUSE_TEXTURE) : nullptr);
  auto atlas = std::make_unique<engine::Texture2D>(COMBINE_TEXTURE_MAX, COMBINE_TEXTURE_MAX);
  const std::vector<engine::Rect> rects = engine::PackTextures(*atlas, textures);
  // Leaves before either atlas member is set, so the caller can fall back with nothing to undo.
  if (rects.empty()) return false;
  if (rects.size() != combineInstances.size())
    Extend::Warn(fmt::format("AvatarCloth {0}: {1} materials for {2} sub-meshes; unmatched ones keep their mapping",
                             gameObject()->name(), rects.size(), combineInstances.size()));
  newDiffuseTex = std::move(atlas);
  newDiffuseTex->SetName("AvatarAtlas");
  newMaterial = std::make_unique<engine::Material>(shader);
  newMaterial->SetName("AvatarAtlas");
  newMaterial->SetTexture(COMBINE_DIFFUSE_TEXTURE, newDiffuseTex.get());

  // Each record's sub-mesh is taken with its own rectangle while the source holds the remapped
  // coordinates, which it gets back at once: a mesh shared by several records is remapped once per
  // record, never on top of an earlier remap.
  for (std::size_t j = 0; j < combineInstances.size(); ++j) {
    engine::Mesh* source = combineInstances[j].mesh;
    olduv.push_back(source->uv);
    if (j < rects.size()) {
      const engine::Rect& r = rects[j];
      // Scales the coordinate into the rectangle and then shifts it: with x 0.5 and width 0.25, a
      // u of 0.4 becomes 0.6. Coordinates outside 0..1 would land outside the rectangle.
      for (engine::Vec2& uv : source->uv) uv = {uv.x * r.width + r.x, uv.y * r.height + r.y};
    }
    auto piece = std::make_unique<engine::Mesh>();
    engine::CombineMeshes({combineInstances[j]}, *piece, true, false);
    pieces.push_back(std::move(piece));
    source->uv = olduv.back();
  }
  return true;
}

void AvatarCloth::Describe(engine::FieldVisitor& v) { engine::Field(v, "shader", shader); }
