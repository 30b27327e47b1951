#pragma once
// MapArrow: a map arrow turned about the view axis opposite to its target's heading, each frame.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class MapArrow : public engine::MonoBehaviour {
public:
  engine::Ref<engine::Transform> target;

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Update() override;
};
