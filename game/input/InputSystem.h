#pragma once
// InputSystem: the keyboard's walking keys, read once per physics step into a camera-relative
// movement for its receivers, and the jump key once per frame. The keys are fields, so a scene can
// bind others; the cursor is kept confined while `CursorState` is held, locked otherwise.

#include "engine/base/Delegate.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Math.h"
#include "game/core/MonoSingleton.h"

class InputSystem : public ORLEQ::Manager::MonoSingleton<InputSystem> {
public:
  // The run key is held.
  bool Faster() const;
  void RegistMoveAction(engine::Callback<void(engine::Vec3)> onMove);
  void RegistJumpAction(engine::Callback<void()> onJump);

  void Describe(engine::FieldVisitor& visitor) override;

  engine::KeyCode MoveForward = engine::KeyCode::W;
  engine::KeyCode MoveBehand = engine::KeyCode::S;
  engine::KeyCode MoveLeft = engine::KeyCode::A;
  engine::KeyCode MoveRight = engine::KeyCode::D;
  engine::KeyCode Run = engine::KeyCode::LeftShift;
  engine::KeyCode Jump = engine::KeyCode::Space;
  engine::KeyCode CursorState = engine::KeyCode::LeftAlt;

  engine::Delegate<void(engine::Vec3)> onMove;
  engine::Delegate<void()> onJump;
  // The last movement sent.
  engine::Vec3 moveDir{0.0f};

protected:
  void Update() override;
  void FixedUpdate() override;
};
