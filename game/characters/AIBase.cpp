/*
 * Binds a character's agent, model and animator on Awake and forwards movement queries to the
 * agent. Reach() and SetDestination() return false without an agent, so they can be called on an
 * incomplete character.
 */
#include "game/characters/AIBase.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Extend.h"

AIBase::AIBase() : fsm_(std::make_unique<AIFSM>()) {}

AIBase::~AIBase() = default;

void AIBase::Awake() {
  agent = GetComponent<engine::NavMeshAgent>();
  render_ = transform()->Find("Render");
  if (render_) animator = render_->GetComponentInChildren<engine::Animator>(true);
  if (!Ready())
    Extend::ErrorLine("{0}: a character needs a NavMeshAgent, a child \"Render\" and an animator under it", name());
}

bool AIBase::Reach() const {
  // The remaining distance is read only once the path is found.
  if (!agent || agent->pathPending()) return false;
  return agent->remainingDistance() <= agent->stoppingDistance();
}

bool AIBase::SetDestination(engine::Vec3 position) { return agent && agent->SetDestination(position); }
