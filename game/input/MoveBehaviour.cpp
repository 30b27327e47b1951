/*
 * Turns the input system's move and jump callbacks into character motion and animator values.
 * Start registers the vector Move and Jump, and OnDestroy removes the same pairs. The vector Move
 * smooths moveDir, turns the transform, translates it when it faces nearly that way, and hands an
 * animation target to the float Move.
 */
#include "game/input/MoveBehaviour.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/input/InputSystem.h"

float MoveBehaviour::Speed() const { return InputSystem::Instance()->Faster() ? speed * 2.0f : speed; }

void MoveBehaviour::Start() {
  InputSystem* input = InputSystem::Instance();
  // The cast picks the vector overload, since Move alone is ambiguous.
  input->RegistMoveAction({this, static_cast<void (MoveBehaviour::*)(engine::Vec3)>(&MoveBehaviour::Move)});
  input->RegistJumpAction({this, &MoveBehaviour::Jump});
}

void MoveBehaviour::OnDestroy() {
  InputSystem* input = InputSystem::InstanceIfLive();
  if (!input) return;
  input->onMove -= {this, static_cast<void (MoveBehaviour::*)(engine::Vec3)>(&MoveBehaviour::Move)};
  input->onJump -= {this, &MoveBehaviour::Jump};
}

void MoveBehaviour::Move(engine::Vec3 dir) {
  const float dt = engine::Time::deltaTime();
  // A step of 0.02 s closes 0.2 of the gap; the clamp stops steps above 0.1 s from overshooting.
  const float follow = engine::Mathf::Clamp01(dt * 10.0f);
  if (glm::length(dir) != 0.0f) moveDir += (dir - moveDir) * follow;
  else moveDir = engine::kVecZero;
  // With no movement the present forward is used, as a zero vector gives no direction to look in.
  const engine::Vec3 look = moveDir == engine::kVecZero ? transform()->forward() : moveDir;
  transform()->SetRotation(engine::Slerp(transform()->rotation(), engine::LookRotation(look), follow));
  float value = 0.0f;
  if (engine::Angle(transform()->forward(), engine::Normalized(moveDir)) <= 50.0f) {
    transform()->Translate(moveDir * (Speed() * dt), engine::Space::World);
    if (moveDir != engine::kVecZero) value = InputSystem::Instance()->Faster() ? 1.0f : 0.5f;
  }
  Move(value);
}

void MoveBehaviour::Jump() {
  if (animator) animator->SetTrigger(jumpHash);
}

void MoveBehaviour::Move(float value) {
  if (!animator) return;
  const float current = animator->GetFloat(speedHash);
  animator->SetFloat(speedHash, engine::Mathf::Lerp(current, value, engine::Time::deltaTime() * 10.0f));
}

void MoveBehaviour::Describe(engine::FieldVisitor& v) {
  MonoBehaviour::Describe(v);
  engine::Field(v, "speed", speed);
}
