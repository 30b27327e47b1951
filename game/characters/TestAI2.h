#pragma once
// TestAI2: a character that walks where it is sent (by a patrol, or by code).

#include "game/characters/AgentLocomotion.h"

class TestAI2 : public AgentLocomotion {
public:
  // Not ticked by the dispatcher; calling it is an error.
  void GameUpdate() override;

protected:
  void OnEnable() override { Wake(); }
  void OnDisable() override { Recycle(); }
};
