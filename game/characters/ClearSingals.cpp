/*
 * Resolves two authored lists of trigger names to hashes in Awake, then resets the matching
 * triggers on the animator that enters or leaves the state.
 */
#include "game/characters/ClearSingals.h"

#include "engine/anim/Animator.h"
#include "engine/core/FieldVisitor.h"

namespace {

std::vector<int> Hashes(const std::vector<std::string>& names) {
  std::vector<int> hashes;
  hashes.reserve(names.size());
  for (const std::string& name : names) hashes.push_back(engine::Animator::StringToHash(name));
  return hashes;
}

}  // namespace

void ClearSingals::Describe(engine::FieldVisitor& visitor) {
  StateMachineBehaviour::Describe(visitor);
  engine::Field(visitor, "clearAtEnterAnims", clearAtEnterAnims);
  engine::Field(visitor, "clearAtExitAnims", clearAtExitAnims);
}

void ClearSingals::Awake() {
  // Assigned rather than appended, so a repeated Awake leaves no duplicates. The state callbacks
  // read only these hashes, so a name added later has no effect until Awake runs again.
  clearAtEnters = Hashes(clearAtEnterAnims);
  clearAtExits = Hashes(clearAtExitAnims);
}

void ClearSingals::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*stateInfo*/,
                                int /*layerIndex*/) {
  for (const int hash : clearAtEnters) animator.ResetTrigger(hash);
}

void ClearSingals::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& /*stateInfo*/,
                               int /*layerIndex*/) {
  for (const int hash : clearAtExits) animator.ResetTrigger(hash);
}
