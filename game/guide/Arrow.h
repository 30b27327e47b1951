#pragma once
// Arrow: the pointer that circles a centre (the player) and points at a target. Its first child is
// the visible pointer, kept `radius` ahead of the centre towards the target.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class Arrow : public engine::MonoBehaviour {
public:
  // Distance of the pointer from the centre.
  float radius = 1.0f;

  void Init(engine::Transform* follow);
  // Shows the pointer (it grows in over 0.5 s) and aims it at `target`.
  void SetTarget(engine::Transform* target);
  // Follows the centre and turns towards the target.
  void UpdateArrow();
  // Hides the pointer (it shrinks away over 0.5 s).
  void ClearTarget();

  engine::Transform* Render() const { return render.get(); }

  void Describe(engine::FieldVisitor& visitor) override;

private:
  engine::Ref<engine::Transform> render;
  engine::Ref<engine::Transform> follow;
  engine::Ref<engine::Transform> target;
};
