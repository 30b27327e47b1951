/*
 * Enters the component in the update dispatcher on enable and takes it out under the same `mode`
 * on disable.
 */
#include "game/input/CameraBehaviour.h"

#include "engine/core/FieldVisitor.h"
#include "game/core/UpdateManager.h"

void CameraBehaviour::Describe(engine::FieldVisitor& v) { engine::Field(v, "mode", mode); }

void CameraBehaviour::OnEnable() { UpdateManager::Instance()->Regist(this, mode); }

void CameraBehaviour::OnDisable() {
  // Skips the removal when no dispatcher is live any more.
  if (UpdateManager* updates = UpdateManager::InstanceIfLive()) updates->Remove(this, mode);
}
