#pragma once
// ModelMeshEditor: one draggable handle (MeshEditorPoint, from "Prefabs/MeshEditorPoint") on every
// distinct vertex position of the object's mesh; moving a handle moves every vertex at its
// position. Positions are keyed by their decimal text "x,y,z", which reads back exactly.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {
class Mesh;
}
class MeshEditorPoint;

class ModelMeshEditor : public engine::MonoBehaviour {
public:
  float pointScale = 1.0f;
  std::vector<engine::Ref<MeshEditorPoint>> positionObjList;
  std::vector<engine::Ref<MeshEditorPoint>> usePointObjList;

  engine::Mesh* mesh() const { return mesh_; }
  void CreateEditorPoint();
  void PointMove(const std::string& pointid, engine::Vec3 position);
  void GameUpdate();
  // True when `point` was among the "use" handles and has been taken out.
  bool RemovePoint(const MeshEditorPoint* point);

  static std::string PositionKey(engine::Vec3 position);
  // The position a key stands for; (0, 0, 0) with an error line when it is no "x,y,z".
  static engine::Vec3 KeyPosition(std::string_view key);

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Start() override;
  void Update() override { GameUpdate(); }

private:
  static constexpr std::string_view pointPath = "Prefabs/MeshEditorPoint";

  float lastPointScale = 1.0f;
  engine::Mesh* mesh_ = nullptr;  // owned by the object's mesh filter
  std::vector<engine::Vec3> positionList;
  std::map<std::string, std::vector<int>> pointmap;
  std::vector<std::string> keyOrder;  // pointmap's keys in order of first appearance
};
