/*
 * Passes the player's entry up to the owning trap, looked up once among the parents in Awake;
 * colliders on other layers are ignored.
 */
#include "game/gameplay/TrapTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/Layer.h"
#include "game/gameplay/Trap.h"

void TrapTrigger::Awake() { trap = GetComponentInParent<Trap>(true); }

void TrapTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!other || other->gameObject()->layer() != Layer::Player) return;
  if (Trap* owner = trap.get()) owner->BreakContainerPixels();
}
