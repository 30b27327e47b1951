/*
 * Detects a handle's movement by world position but reports its local one, which is the space the
 * editor's vertices are in. MarkPosition has to follow placement, or the first GameUpdate would
 * report the placement as a move.
 */
#include "game/effects/MeshEditorPoint.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "game/effects/ModelMeshEditor.h"

namespace {

// Positions closer than this (squared) count as the same.
constexpr float kSameSquared = 1e-10f;

}  // namespace

void MeshEditorPoint::MarkPosition() { lastPosition = transform()->position(); }

void MeshEditorPoint::GameUpdate() {
  const engine::Vec3 now = transform()->position();
  const engine::Vec3 change = now - lastPosition;
  // lastPosition is left alone here, so slow drift adds up until it is reported.
  if (glm::dot(change, change) < kSameSquared) return;
  if (onMove) onMove(pointid, transform()->localPosition());
  lastPosition = now;
}

void MeshEditorPoint::MoveUp() {
  ModelMeshEditor* editor = controller.get();
  if (editor && editor->RemovePoint(this))
    transform()->SetLocalPosition(transform()->localPosition() + engine::kVecUp * 0.02f);
}

void MeshEditorPoint::Describe(engine::FieldVisitor& v) { engine::Field(v, "pointid", pointid); }
