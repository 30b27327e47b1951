/*
 * Each frame, spawns one pooled effect at the foot if the character is running and the interval
 * has passed.
 */
#include "game/characters/Foot.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/resources/ObjectPool.h"

void Foot::Update() {
  if (!ai || !runFX || ai->fsm().CurState() != AIState::Run) return;
  const float now = engine::Time::time();
  // With an interval of 0.2 and the last puff at 1.0, a frame at 1.1 is skipped and one at 1.25
  // spawns.
  if (!(now - lastUpdateTime > interval)) return;
  lastUpdateTime = now;
  ORLEQ::Manager::ObjectPool::Instance().Instantiate(runFX.get(), transform()->position(), engine::kQuatIdentity);
}

void Foot::Describe(engine::FieldVisitor& v) {
  MonoBehaviour::Describe(v);
  engine::Field(v, "runFX", runFX);
  engine::Field(v, "interval", interval);
}
