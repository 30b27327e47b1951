#pragma once
// PlayerMoveBehaviour: walks a character by its joystick, relative to the camera, with the
// animator's "Speed" following the smoothed movement. The smoothed movement must exceed a tenth of
// the joystick's radius before the character moves: the joystick's dead zone.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "game/input/JoyStickPanel.h"

class PlayerMoveBehaviour : public engine::MonoBehaviour {
public:
  // The stick offset, every frame.
  void OnJoyStickInput(engine::Vec2 inputDir);
  engine::Vec3 MoveDir() const { return _moveDir; }
  float AnimSpeed() const { return _animSpeed; }

  void Describe(engine::FieldVisitor& visitor) override;

  float speed = 1.0f;
  engine::Ref<JoyStickPanel> joyStickPanel;

protected:
  void Awake() override;
  void FixedUpdate() override;
  // The joystick may outlive the character: a destroyed one must not be called.
  void OnDestroy() override;

private:
  static constexpr float SpeedOffset = 0.07f;

  engine::Vec3 _moveDir{0.0f};
  engine::Ref<engine::Animator> _animator;
  int _animSpeedHash = engine::Animator::StringToHash("Speed");
  float _animSpeed = 0.0f;
  float _currentAnimSpeed = 0.0f;
};
