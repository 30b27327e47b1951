#pragma once
// MoveBehaviour: walks, runs and jumps a character by the keyboard (InputSystem). A character
// facing more than 50 degrees away from where it is told to go turns on the spot first.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

class MoveBehaviour : public engine::MonoBehaviour {
public:
  // `speed`, doubled while the run key is held.
  float Speed() const;
  // The keyboard movement, each physics step.
  void Move(engine::Vec3 dir);
  void Jump();
  // Blends the animator's "Speed" towards `value`.
  void Move(float value);

  void Describe(engine::FieldVisitor& visitor) override;

  const int speedHash = engine::Animator::StringToHash("Speed");
  const int jumpHash = engine::Animator::StringToHash("Jump");
  engine::Vec3 moveDir{0.0f};
  float speed = 1.0f;

protected:
  void Awake() override { animator = GetComponentInChildren<engine::Animator>(); }
  void Start() override;
  // The input system outlives characters: a destroyed one must not be called.
  void OnDestroy() override;

private:
  engine::Ref<engine::Animator> animator;
};
