#pragma once
// CombineMesh: when made, merges the active static mesh renderers below it that share a material
// into one mesh per material (in world space), shown by a new child named after the material; the
// merged renderers' objects are deactivated. A material used by one renderer only is left alone.

#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
}  // namespace engine

class CombineMesh : public engine::MonoBehaviour {
public:
  bool addCollider = false;

  const std::vector<engine::Mesh*>& Meshes() const { return meshes; }
  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;

private:
  std::vector<engine::MeshRenderer*> renderers;
  // By shared material, in order of first appearance.
  std::vector<std::pair<engine::Material*, std::vector<engine::MeshRenderer*>>> materialMap;
  std::vector<engine::Mesh*> meshes;  // owned by this object
};
