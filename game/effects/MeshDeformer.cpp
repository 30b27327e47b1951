/*
 * Edits a local-space copy of the mesh's vertices and writes the whole copy back after each
 * change. Deform works through two index lists: Awake fills the wide one with vertices above world
 * height 0, and RebuildCandidates narrows it to those near the tool. The timer that Update
 * advances decides when the narrow list is renewed, so between renewals Deform uses candidates
 * chosen around an earlier point.
 */
#include "game/effects/MeshDeformer.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "game/effects/MeshExtend.h"
#include "game/ui/windows/VibratorManager.h"

namespace {

float HorizontalDistance(engine::Vec3 a, engine::Vec3 b) { return glm::length(engine::Vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

void MeshDeformer::Awake() {
  if (auto* filter = GetComponent<engine::MeshFilter>()) mesh = filter->mesh();
  meshCollider = GetComponent<engine::MeshCollider>();
  if (!mesh) return;
  vertices = mesh->vertices;
  for (std::size_t i = 0; i < vertices.size(); ++i)
    if (transform()->TransformPoint(vertices[i]).y > 0.0f) verticeIndexs.push_back(static_cast<int>(i));
}

// ti starts at the largest float and a frame's time is too small to change that, so the first
// Deform rebuilds the candidates at once.
void MeshDeformer::Update() { ti += engine::Time::deltaTime(); }

void MeshDeformer::RebuildCandidates(engine::Vec3 point) {
  useVerticeIndexs.clear();
  // Removal from the wide list is permanent: a vertex that has sunk to 0 or lower is not picked up
  // again.
  std::erase_if(verticeIndexs,
                [&](int i) { return transform()->TransformPoint(vertices[static_cast<std::size_t>(i)]).y <= 0.0f; });
  for (int i : verticeIndexs)
    if (HorizontalDistance(transform()->TransformPoint(vertices[static_cast<std::size_t>(i)]), point) <=
        kCandidateRadius)
      useVerticeIndexs.push_back(i);
}

void MeshDeformer::Deform(engine::Vec3 /*center*/, engine::Vec3 point, float radius, float /*stepRadius*/,
                          float strength, float /*stepStrength*/, engine::Vec3 direction, float deformSpeed,
                          CompleteCallback OnCompleteDeform, FailCallback OnFailDeform) {
  if (!mesh) return;
  if (ti >= kRebuildSeconds) {
    ti = 0.0f;
    RebuildCandidates(point);
  }
  const engine::Transform* t = transform();
  // However hard the ground, the push is at least 3: strength 5 against hardness 4 gives 3, not 1.
  const float push = std::max(strength - hardness, 3.0f);
  const float step = std::clamp(engine::Time::deltaTime() * deformSpeed, 0.0f, 1.0f);
  bool dropped = false, moved = false;
  for (std::size_t k = 0; k < useVerticeIndexs.size();) {
    const int index = useVerticeIndexs[k];
    const engine::Vec3 v = t->TransformPoint(vertices[static_cast<std::size_t>(index)]);
    if (v.y < 0.0f) {
      // Erasing moves the next index into slot k, so the loop continues without advancing k.
      useVerticeIndexs.erase(useVerticeIndexs.begin() + static_cast<std::ptrdiff_t>(k));
      std::erase(verticeIndexs, index);
      dropped = true;
      continue;
    }
    ++k;
    const float d = HorizontalDistance(point, v);
    if (d > radius) continue;
    // The push fades linearly: with radius 4, a vertex 1 away gets 0.75 of it. The zero case
    // avoids 0 / 0 when the radius is 0 too.
    const float falloff = d == 0.0f ? 1.0f : 1.0f - d / radius;
    const engine::Vec3 pushed = v + step * direction * push * falloff;
    vertices[static_cast<std::size_t>(index)] = t->InverseTransformPoint(pushed);
    // curCount carries over between calls; with count 2 the third sunken vertex fires the
    // callback, which runs before WriteMesh has updated the mesh.
    if (pushed.y < 0.0f && ++curCount > count) {
      if (OnCompleteDeform) OnCompleteDeform(pushed);
      curCount = 0;
    }
    moved = true;
  }
  if (moved) VibratorManager::UpdateTrigger(HapticTypes::SoftImpact, kHapticInterval);
  WriteMesh();
  if (dropped && collisionDetection) RefreshCollider();
  // This tests the wide list, and repeats on each Deform while fewer than 20 vertices remain.
  if (OnFailDeform && verticeIndexs.size() < kFailBelow) OnFailDeform();
}

void MeshDeformer::DeformBox(const engine::Collider* collider) {
  if (!mesh) return;
  const engine::Transform* t = transform();
  // Goes over the whole mesh, not the index lists; flattened vertices leave those lists in a later
  // Deform.
  for (engine::Vec3& local : vertices) {
    const engine::Vec3 world = t->TransformPoint(local);
    if (MeshExtend::IsPointInCollider(collider, world)) local = t->InverseTransformPoint({world.x, -1.0f, world.z});
  }
  WriteMesh();
  RefreshCollider();
}

void MeshDeformer::WriteMesh() {
  if (recalculateNormals) mesh->RecalculateNormals();
  mesh->vertices = vertices;
  mesh->RecalculateBounds();
}

void MeshDeformer::RefreshCollider() {
  if (engine::MeshCollider* c = meshCollider.get()) {
    c->SetSharedMesh(nullptr);
    c->SetSharedMesh(mesh);
  }
}

void MeshDeformer::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "recalculateNormals", recalculateNormals);
  engine::Field(v, "collisionDetection", collisionDetection);
  engine::Field(v, "useVerticeIndexs", useVerticeIndexs);
  engine::Field(v, "hardness", hardness);
  engine::Field(v, "count", count);
}
