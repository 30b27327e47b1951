/*
 * Ties dispatcher registration to enabling and disabling; an override must call these versions to
 * keep the automatic ticking.
 */
#include "game/characters/SelfAnim.h"

#include "engine/core/FieldVisitor.h"
#include "game/core/UpdateExtend.h"

void SelfAnim::Describe(engine::FieldVisitor& visitor) {
  MonoBehaviour::Describe(visitor);
  engine::Field(visitor, "auto", auto_);
}

void SelfAnim::OnEnable() {
  if (auto_) UpdateExtend::Regist(this, UpdateMode::Update);
}

void SelfAnim::OnDisable() {
  if (auto_) UpdateExtend::Remove(this, UpdateMode::Update);
}
