#pragma once
// AIBehaviour: turns walking, jumping and climbing into the character's animator parameters
// "Speed", "Jump", "Climb" and "ClimbToTop".

#include "game/characters/AIBase.h"

class AIBehaviour : public AIBase {
public:
  const int SpeedHash = engine::Animator::StringToHash("Speed");
  const int JumpHash = engine::Animator::StringToHash("Jump");
  const int ClimbHash = engine::Animator::StringToHash("Climb");
  const int ClimbToTopHash = engine::Animator::StringToHash("ClimbToTop");

  // "Speed" moves towards `value` by the fraction frame delta × 10 (at most all the way).
  virtual void Walk(float value);
  virtual void Jump();
  virtual void Climb(bool climb);
  virtual void ClimbToTop(bool climbToTop);
};
