/*
 * Swings the local position on a sine around a stored rest position, which enabling captures and
 * disabling restores.
 */
#include "game/characters/MoveSelf.h"

#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void MoveSelf::Describe(engine::FieldVisitor& visitor) {
  SelfAnim::Describe(visitor);
  engine::Field(visitor, "towards", towards);
  engine::Field(visitor, "moveSpeed", moveSpeed);
  engine::Field(visitor, "moveRadius", moveRadius);
}

void MoveSelf::Awake() { localPosition = transform()->localPosition(); }

void MoveSelf::OnEnable() {
  SelfAnim::OnEnable();
  switch (towards) {
    case RotateTowards::Y: direction = {0.0f, 1.0f, 0.0f}; break;
    case RotateTowards::Z: direction = {0.0f, 0.0f, 1.0f}; break;
    default: direction = {1.0f, 0.0f, 0.0f}; break;
  }
  // Taken again on each enable, so an object moved while disabled bobs around its new place.
  localPosition = transform()->localPosition();
}

void MoveSelf::GameUpdate() {
  // Computed from the rest position, not the last one, so no error builds up. With radius 0.5 the
  // offset runs from -0.5 to 0.5.
  transform()->SetLocalPosition(localPosition + direction * moveRadius * std::sin(moveSpeed * engine::Time::time()));
}

void MoveSelf::OnDisable() {
  SelfAnim::OnDisable();
  transform()->SetLocalPosition(localPosition);
}
