#pragma once
// AgentLocomotion: a character that runs a loop of named frame-stepped tasks — stand, move, jump,
// climb — and traverses off-mesh links itself, with a scripted jump arc or a climb.
//
// Locomotion: Stand <-> Move; Move -> Jump or Climb on a link; Climb -> Jump when it starts from
// the top; Jump and Climb -> Stand. The state follows the agent's level speed while standing or
// moving (Idle, Walk, Run), and is Jump or Climb on a link. The loop ends once the state is Dead.

#include <memory>
#include <string>

#include "game/characters/AIBehaviour.h"
#include "game/core/Coroutine.h"
#include "game/core/Routine.h"

class AgentLocomotion : public AIBehaviour {
public:
  // Starts the locomotion loop.
  void Wake() override;
  // Unless the character is dead, stops the loop and its task; then Idle, standing.
  void Recycle() override;

  // The task the loop runs next (or runs now).
  const std::string& LocoState() const { return locoState; }

  void Describe(engine::FieldVisitor& visitor) override;

  float walkSpeed = 1.5f;
  float runSpeed = 4.0f;
  float speedThreshold = 0.1f;

protected:
  void Awake() override;
  void OnDestroy() override;
  // Idle, Walk or Run from a level speed, with the animator's speed to match.
  void SpeedBlend(float levelSpeed);

private:
  using Routine = ORLEQ::Coroutine::Routine;

  Routine LocomotionLoop();
  Routine RunTask(std::string task);
  Routine Locomotion_Stand();
  Routine Locomotion_Move();
  Routine Locomotion_Jump();
  Routine Locomotion_Climb();
  // The length of the agent's velocity without its vertical part.
  float LevelSpeed() const;
  // Orders the current link's ends from the character and names the task that traverses it.
  std::string ChooseLink();
  void StopLoop();

  engine::Vec3 linkStart{0.0f};
  engine::Vec3 linkEnd{0.0f};
  engine::Quat linkRotate{1.0f, 0.0f, 0.0f, 0.0f};
  std::string locoState = "Locomotion_Stand";
  std::shared_ptr<ORLEQ::Coroutine::Coroutine> loop_;
};
