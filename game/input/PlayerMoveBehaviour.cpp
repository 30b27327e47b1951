/*
 * Smooths joystick offsets into a camera-relative movement that sets heading, animation and
 * position. Awake finds the animator and subscribes to the joystick. The callback updates _moveDir
 * and _animSpeed and turns the character, while FixedUpdate only reads them to translate it.
 */
#include "game/input/PlayerMoveBehaviour.h"

#include <fmt/format.h>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/Extend.h"
#include "game/input/CameraRelative.h"

namespace {

// A component-wise blend of two rotations, normalised (the shorter way round).
engine::Quat Blend(engine::Quat a, engine::Quat b, float t) {
  // A quaternion and its negative are the same rotation, so a negative dot means the other sign of
  // b lies nearer.
  if (glm::dot(a, b) < 0.0f) b = -b;
  return glm::normalize(
      engine::Quat(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t));
}

}  // namespace

void PlayerMoveBehaviour::Awake() {
  engine::Transform* child = transform()->Find("Animator");
  _animator = child ? child->GetComponent<engine::Animator>() : nullptr;
  // A missing animator is only reported: the joystick is still hooked up and the character moves
  // without animation.
  if (!_animator) Extend::ErrorLine("{0}: needs a child \"Animator\" with an animator", name());
  if (!joyStickPanel) {
    Extend::ErrorLine("{0}: no joystick to follow", name());
    return;
  }
  joyStickPanel->gameObject()->SetActive(true);
  joyStickPanel->OnJoyStickInput({this, &PlayerMoveBehaviour::OnJoyStickInput});
}

void PlayerMoveBehaviour::OnJoyStickInput(engine::Vec2 inputDir) {
  const float dt = engine::Time::deltaTime();
  const float follow = engine::Mathf::Clamp01(dt * 10.0f);
  const engine::Vec3 world = CameraRelative({inputDir.x, 0.0f, inputDir.y});
  _moveDir += (world - _moveDir) * follow;
  _animSpeed = glm::length(_moveDir) / 50.0f;
  // Length 4 gives 0.08 and so 0; length 10 gives 0.2 and so 0.7.
  _animSpeed = _animSpeed > 0.1f ? _animSpeed + 0.5f : 0.0f;
  _currentAnimSpeed = engine::Mathf::Lerp(_currentAnimSpeed, _animSpeed, dt * 10.0f);
  if (_animator) _animator->SetFloat(_animSpeedHash, _currentAnimSpeed);
  if (glm::length(_moveDir) > 0.01f)
    transform()->SetRotation(Blend(transform()->rotation(), engine::LookRotation(_moveDir), follow));
  // At this cap, SpeedOffset makes 50 * 0.07 = 3.5 units per second, times speed.
  if (glm::length(_moveDir) > 50.0f) _moveDir = glm::normalize(_moveDir) * 50.0f;
}

void PlayerMoveBehaviour::OnDestroy() {
  if (joyStickPanel) joyStickPanel->RemoveJoyStickInput({this, &PlayerMoveBehaviour::OnJoyStickInput});
}

void PlayerMoveBehaviour::FixedUpdate() {
  // _animSpeed is either 0 or above 0.6, so this passes just when the dead zone is exceeded.
  if (_animSpeed > 0.05f)
    transform()->Translate(_moveDir * (engine::Time::deltaTime() * SpeedOffset * speed), engine::Space::World);
}

void PlayerMoveBehaviour::Describe(engine::FieldVisitor& v) {
  MonoBehaviour::Describe(v);
  engine::Field(v, "speed", speed);
  engine::Field(v, "joyStickPanel", joyStickPanel);
}
