#pragma once
// ClearSingals: a state behaviour that resets named triggers when its state is entered or left, so
// that a trigger set during the state does not fire a transition later than it was meant for.

#include <string>
#include <vector>

#include "engine/anim/StateMachineBehaviour.h"

class ClearSingals : public engine::StateMachineBehaviour {
public:
  // Triggers reset on entering the state.
  std::vector<std::string> clearAtEnterAnims;
  // Triggers reset on leaving the state.
  std::vector<std::string> clearAtExitAnims;

  // Hashes the names once.
  void Awake() override;
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
  void Describe(engine::FieldVisitor& visitor) override;

private:
  std::vector<int> clearAtEnters;
  std::vector<int> clearAtExits;
};
