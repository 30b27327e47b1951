#pragma once
// SelfAnim: base of the small procedural animations that move, spin or pulse their own transform.
// Each is ticked through GameUpdate(): by the update dispatcher while enabled when `auto` is set,
// or by its owner calling GameUpdate() directly.

#include "engine/core/Component.h"
#include "game/core/IUpdate.h"

class SelfAnim : public engine::MonoBehaviour, public IUpdate {
public:
  void GameUpdate() override = 0;
  void Describe(engine::FieldVisitor& visitor) override;

protected:
  // Registers with the dispatcher (mode Update) when `auto` is set.
  void OnEnable() override;
  // Removes the registration when `auto` is set (skipped while the application shuts down).
  void OnDisable() override;

  // The authored "auto" switch (a keyword in C++, hence the underscore).
  bool auto_ = false;
};
