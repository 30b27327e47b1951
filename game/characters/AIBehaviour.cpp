/*
 * Drives the animator's parameters for walking, jumping and climbing, doing nothing while no
 * animator is bound.
 */
#include "game/characters/AIBehaviour.h"

#include "engine/core/Time.h"
#include "engine/math/Math.h"

void AIBehaviour::Walk(float value) {
  if (!animator) return;
  const float current = animator->GetFloat(SpeedHash);
  // Eases towards `value` over repeated calls: at 0.02 s per frame each covers a fifth of the gap,
  // so 0 towards 1 gives 0.2, then 0.36.
  animator->SetFloat(SpeedHash, engine::Mathf::Lerp(current, value, engine::Time::deltaTime() * 10.0f));
}

void AIBehaviour::Jump() {
  if (animator) animator->SetTrigger(JumpHash);
}

void AIBehaviour::Climb(bool climb) {
  if (animator) animator->SetBool(ClimbHash, climb);
}

void AIBehaviour::ClimbToTop(bool climbToTop) {
  if (animator) animator->SetBool(ClimbToTopHash, climbToTop);
}
