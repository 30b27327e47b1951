/*
 * Builds a flat strip mesh once, on Awake, from the length and point count of the Crack on the
 * same object. Each point gives a left and a right vertex, neighbouring points are joined by two
 * triangles, and shape k closes point k. The vertices have to come first, since the UVs and the
 * shape offsets are sized from them. Ownership passes to an OwnedMesh component before the two
 * renderers receive the plain pointer.
 */
#include "game/effects/CrackMeshBuilder.h"

#include <memory>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/mesh/OwnedMesh.h"
#include "game/effects/Crack.h"

void CrackMeshBuilder::Awake() {
  auto* crack = GetComponent<Crack>();
  // Two points are the least that make a strip; with one, the division by points - 1 below would
  // be by zero.
  if (!crack || crack->blendShapeCount < 2) return;
  const int points = crack->blendShapeCount;
  auto mesh = std::make_unique<engine::Mesh>();
  mesh->SetName(gameObject()->name() + " Crack");
  for (int k = 0; k < points; ++k) {
    // Points are evenly spaced: length 10 with 5 points gives z = 0, 2.5, 5, 7.5 and 10.
    const float z = static_cast<float>(crack->length) * static_cast<float>(k) / static_cast<float>(points - 1);
    // The tear wanders left and right; its ends meet the neighbouring segments on the centre line.
    const float wander = (k == 0 || k == points - 1) ? 0.0f : (k % 2 ? 0.08f : -0.08f);
    const float half = width * 0.5f;
    // Point k owns vertices 2k (left) and 2k + 1 (right), which the triangles and the shapes rely
    // on. At width 0.3, point 1 has its edges at x = -0.07 and 0.23.
    mesh->vertices.push_back({wander - half, 0.01f, z});
    mesh->vertices.push_back({wander + half, 0.01f, z});
  }
  for (int k = 0; k + 1 < points; ++k) {
    const int a = 2 * k, b = 2 * k + 1, c = 2 * k + 3, d = 2 * k + 2;
    // For k = 0 this gives (0, 2, 3) and (0, 3, 1); both wind the same way, so their normals
    // agree.
    mesh->triangles.insert(mesh->triangles.end(), {a, d, c, a, c, b});
  }
  mesh->uv.assign(mesh->vertices.size(), engine::Vec2(0.0f));
  for (int k = 0; k < points; ++k) {
    std::vector<engine::Vec3> deltas(mesh->vertices.size(), engine::Vec3(0.0f));
    const float half = width * 0.5f;
    // Offsets, not positions: at full weight -0.07 + 0.15 and 0.23 - 0.15 both land on 0.08, the
    // point's own wander, so the closed seam keeps its zigzag.
    deltas[static_cast<std::size_t>(2 * k)] = {half, 0, 0};
    deltas[static_cast<std::size_t>(2 * k + 1)] = {-half, 0, 0};
    mesh->AddBlendShapeFrame("Close" + std::to_string(k), 100.0f, std::move(deltas));
  }
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  engine::Mesh* kept = gameObject()->AddComponent<engine::OwnedMesh>()->Keep(std::move(mesh));
  if (auto* r = crack->_crack.get()) r->SetSharedMesh(kept);
  if (auto* r = crack->_crackMask.get()) r->SetSharedMesh(kept);
}

void CrackMeshBuilder::Describe(engine::FieldVisitor& v) { engine::Field(v, "width", width); }
