/*
 * Polls the bound keys in two phases and calls the registered receivers directly from them. Update
 * handles the jump and the cursor lock, while FixedUpdate adds up the held walking keys, turns the
 * sum by the camera and sends it.
 */
#include "game/input/InputSystem.h"

#include "engine/core/FieldVisitor.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "game/input/CameraRelative.h"

bool InputSystem::Faster() const { return engine::Input::GetKey(Run); }

void InputSystem::RegistMoveAction(engine::Callback<void(engine::Vec3)> action) { onMove += std::move(action); }

void InputSystem::RegistJumpAction(engine::Callback<void()> action) { onJump += std::move(action); }

void InputSystem::Update() {
  // A key-down lasts one frame, so it is read here; a physics step could miss it or see it twice.
  if (engine::Input::GetKeyDown(Jump)) onJump();
  engine::Cursor::SetLockState(engine::Input::GetKey(CursorState) ? engine::CursorLockMode::Confined
                                                                  : engine::CursorLockMode::Locked);
}

void InputSystem::FixedUpdate() {
  // Opposite keys cancel out. The sum is not normalized: forward and right together give (1, 0,
  // 1), of length 1.41.
  engine::Vec3 sum{0.0f};
  if (engine::Input::GetKey(MoveForward)) sum += engine::Vec3(0, 0, 1);
  if (engine::Input::GetKey(MoveBehand)) sum += engine::Vec3(0, 0, -1);
  if (engine::Input::GetKey(MoveLeft)) sum += engine::Vec3(-1, 0, 0);
  if (engine::Input::GetKey(MoveRight)) sum += engine::Vec3(1, 0, 0);
  moveDir = CameraRelative(sum);
  // Sent on every step, zero included, so receivers also learn that the movement has stopped.
  onMove(moveDir);
}

void InputSystem::Describe(engine::FieldVisitor& v) {
  MonoSingleton::Describe(v);
  engine::Field(v, "MoveForward", MoveForward);
  engine::Field(v, "MoveBehand", MoveBehand);
  engine::Field(v, "MoveLeft", MoveLeft);
  engine::Field(v, "MoveRight", MoveRight);
  engine::Field(v, "Run", Run);
  engine::Field(v, "Jump", Jump);
  engine::Field(v, "CursorState", CursorState);
}
