#include "game/characters/RotateSelf.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"

void RotateSelf::Describe(engine::FieldVisitor& visitor) {
  SelfAnim::Describe(visitor);
  engine::Field(visitor, "towards", towards);
  engine::Field(visitor, "rotateSpeed", rotateSpeed);
}

void RotateSelf::OnEnable() {
  SelfAnim::OnEnable();
  switch (towards) {
    // The Y spin runs about the downward axis, so that a positive speed turns clockwise seen from above.
    case RotateTowards::Y: rotate = {0.0f, -1.0f, 0.0f}; break;
    case RotateTowards::Z: rotate = {0.0f, 0.0f, 1.0f}; break;
    default: rotate = {1.0f, 0.0f, 0.0f}; break;
  }
}

void RotateSelf::GameUpdate() { transform()->Rotate(rotate * rotateSpeed, engine::Space::Self); }
