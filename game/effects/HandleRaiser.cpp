/*
 * Once per interval the first handle in the editor's "use" list takes its own step and then a
 * further push along its local position vector.
 */
#include "game/effects/HandleRaiser.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/effects/MeshEditorPoint.h"
#include "game/effects/ModelMeshEditor.h"

void HandleRaiser::Update() {
  timer += engine::Time::deltaTime();
  if (timer < interval) return;
  // Zeroing drops any overshoot, so one long frame still gives a single raise.
  timer = 0.0f;
  auto* editor = GetComponent<ModelMeshEditor>();
  if (!editor || editor->usePointObjList.empty()) return;
  MeshEditorPoint* point = editor->usePointObjList.front().get();
  if (!point) return;
  point->MoveUp();
  engine::Transform* t = point->transform();
  const engine::Vec3 at = t->localPosition();
  if (glm::dot(at, at) > 0.0f) t->SetLocalPosition(at + glm::normalize(at) * pull);
}

void HandleRaiser::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "interval", interval);
  engine::Field(v, "pull", pull);
}
