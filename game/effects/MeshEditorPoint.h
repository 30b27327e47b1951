#pragma once
// MeshEditorPoint: one draggable handle of a ModelMeshEditor, standing for every vertex at its
// position. When it has been moved, it tells its editor the new position in the mesh's space.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class ModelMeshEditor;

using MoveDelegate = std::function<void(const std::string& pid, engine::Vec3 pos)>;

class MeshEditorPoint : public engine::MonoBehaviour {
public:
  std::string pointid;
  MoveDelegate onMove;
  engine::Ref<ModelMeshEditor> controller;

  // Called by the editor every frame.
  void GameUpdate();
  // Raises the handle by 0.02 once, when the editor still counts it among the "use" handles.
  void MoveUp();
  // Takes the current world position as the one last seen.
  void MarkPosition();

  void Describe(engine::FieldVisitor& visitor) override;

private:
  engine::Vec3 lastPosition{0.0f};
};
