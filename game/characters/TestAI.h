#pragma once
// TestAI: a click-to-move character. A press sends it to the point under the pointer.

#include "game/characters/AgentLocomotion.h"

class TestAI : public AgentLocomotion {
public:
  // Not ticked by the dispatcher; calling it is an error.
  void GameUpdate() override;

protected:
  void OnEnable() override { Wake(); }
  void OnDisable() override { Recycle(); }
  void Update() override;
};
