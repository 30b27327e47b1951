/*
 * Pairs a key with a developer action and exposes both to a field visitor by name; a fresh entry
 * holds None for both.
 */
#pragma once
// KeyboardActionMap: one keyboard shortcut of the developer actions.

#include "engine/core/FieldVisitor.h"
#include "engine/input/KeyCode.h"
#include "game/ui/windows/SpecialAction.h"

struct KeyboardActionMap {
  engine::KeyCode key = engine::KeyCode::None;
  SpecialAction specialAction = SpecialAction::None;

  void Describe(engine::FieldVisitor& visitor) {
    engine::Field(visitor, "key", key);
    engine::Field(visitor, "specialAction", specialAction);
  }
};
