/*
 * Merges renderers once, in Awake, in three passes: collect the active ones, group them by shared
 * material, then build a mesh and a child object for each group of two or more. The merged meshes
 * belong to an OwnedMesh component on this object, while the meshes list only points at them. The
 * sources are switched off, not destroyed.
 */
#include "game/effects/CombineMesh.h"

#include <algorithm>
#include <memory>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/mesh/MeshCombiner.h"
#include "engine/mesh/OwnedMesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace {

// Active up to `root`: while `root` wakes, the hierarchy's flags below it may not be settled yet.
bool ActiveBelow(const engine::Component* c, const engine::Transform* root) {
  // Tests each object's own flag on the way up and stops at the root, so an inactive ancestor
  // above the root does not exclude the renderer.
  for (const engine::Transform* t = c->transform(); t; t = t->parent()) {
    if (!t->gameObject()->activeSelf()) return false;
    if (t == root) return true;
  }
  return true;
}

}  // namespace

void CombineMesh::Awake() {
  renderers.clear();
  for (engine::MeshRenderer* r : GetComponentsInChildren<engine::MeshRenderer>(true))
    if (ActiveBelow(r, transform())) renderers.push_back(r);
  for (engine::MeshRenderer* r : renderers) {
    engine::Material* material = r->sharedMaterial();
    auto group =
        std::find_if(materialMap.begin(), materialMap.end(), [&](const auto& g) { return g.first == material; });
    // Insert returns the new group's position, so the push below works for found and new groups
    // alike. Renderers without a material form a group too, keyed by null.
    if (group == materialMap.end()) group = materialMap.insert(materialMap.end(), {material, {}});
    group->second.push_back(r);
  }
  auto* owned = gameObject()->AddComponent<engine::OwnedMesh>();
  for (const auto& [material, group] : materialMap) {
    // With materials A, A and B, the two A renderers become one mesh and B's stays as it is.
    if (group.size() < 2) continue;
    std::vector<engine::CombineInstance> records;
    for (engine::MeshRenderer* r : group) {
      const auto* filter = r->GetComponent<engine::MeshFilter>();
      if (filter) records.push_back({filter->sharedMesh(), 0, filter->transform()->localToWorldMatrix()});
    }
    auto merged = std::make_unique<engine::Mesh>();
    engine::CombineMeshes(records, *merged);
    merged->SetName(material ? material->name() : "Combined");
    engine::Mesh* mesh = owned->Keep(std::move(merged));
    meshes.push_back(mesh);

    engine::GameObject* go = engine::GameObject::Create(mesh->name());
    // The vertices are already in world space, so the child has to keep its world pose instead of
    // taking on this object's transform.
    go->transform()->SetParent(transform(), true);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    for (engine::MeshRenderer* r : group) r->gameObject()->SetActive(false);
    renderer->SetSharedMaterial(material);
    if (addCollider) go->AddComponent<engine::MeshCollider>()->SetSharedMesh(mesh);
  }
}

void CombineMesh::Describe(engine::FieldVisitor& v) { engine::Field(v, "addCollider", addCollider); }
