/*
 * On each interval it raises the handle at the front of the editor's list. MoveUp takes that
 * handle out of the list, so the next interval reaches the following one.
 */
#include "game/effects/HandleRaiser.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "game/effects/MeshEditorPoint.h"
#include "game/effects/ModelMeshEditor.h"

void HandleRaiser::Update() {
  timer += engine::Time::deltaTime();
  if (timer < interval) return;
  timer = 0.0f;
  auto* editor = GetComponent<ModelMeshEditor>();
  if (!editor || editor->usePointObjList.empty()) return;
  if (MeshEditorPoint* point = editor->usePointObjList.front().get()) point->MoveUp();
}

void HandleRaiser::Describe(engine::FieldVisitor& v) { engine::Field(v, "interval", interval); }
