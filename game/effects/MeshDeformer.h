#pragma once
// MeshDeformer: pushes the above-ground vertices of a ground mesh around a point, as a digging or
// pressing tool would. Only a candidate list near the last point is examined (rebuilt at most every
// 2 seconds); vertices pushed below ground (world y < 0) are counted, every `count` + 1 of them
// completing one step, and dropped from further work. `DeformBox` flattens what lies inside a
// collider to height -1. A step that moves anything asks for a soft haptic pulse (at most one
// every 0.05 s).

#include <functional>
#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {
class Collider;
class Mesh;
class MeshCollider;
}  // namespace engine

class MeshDeformer : public engine::MonoBehaviour {
public:
  using CompleteCallback = std::function<void(engine::Vec3)>;
  using FailCallback = std::function<void()>;

  bool recalculateNormals = true;
  bool collisionDetection = true;
  std::vector<int> useVerticeIndexs;
  float hardness = 0.0f;
  int count = 0;

  // One step; `center`, `stepRadius` and `stepStrength` have no effect.
  void Deform(engine::Vec3 center, engine::Vec3 point, float radius, float stepRadius, float strength,
              float stepStrength, engine::Vec3 direction, float deformSpeed, CompleteCallback OnCompleteDeform = {},
              FailCallback OnFailDeform = {});
  void DeformBox(const engine::Collider* collider);

  const std::vector<int>& VerticeIndexs() const { return verticeIndexs; }
  engine::Mesh* GetMesh() const { return mesh; }
  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;
  void Update() override;

private:
  static constexpr float kRebuildSeconds = 2.0f;
  static constexpr float kCandidateRadius = 30.0f;
  static constexpr std::size_t kFailBelow = 20;
  static constexpr float kHapticInterval = 0.05f;

  void RebuildCandidates(engine::Vec3 point);
  // Normals first (from the previous vertices, as the step's order has it), then the vertices.
  void WriteMesh();
  void RefreshCollider();

  engine::Mesh* mesh = nullptr;  // owned by the object's mesh filter
  engine::Ref<engine::MeshCollider> meshCollider;
  std::vector<engine::Vec3> vertices;
  std::vector<int> verticeIndexs;
  int curCount = 0;
  float ti = std::numeric_limits<float>::max();
};
