#pragma once
// DecisionDoor: a gate across the road. Driving through it changes the gun for the rest of the run;
// it shows its signed value on a blue (positive) or red (negative) frame. Passing one gate of a
// linked set takes the whole set away.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/DoorType.h"
#include "game/gameplay/LevelItemBase.h"

class Gun;

class DecisionDoor : public LevelItemBase {
public:
  DoorType doorType = DoorType::FireRate;
  float value = 0.0f;
  engine::Ref<engine::GameObject> blueDoor;
  engine::Ref<engine::GameObject> redDoor;
  engine::Ref<engine::TextMesh> valueTxt;
  engine::Ref<engine::TextMesh> nameTxt;

  // Applies the gate to `gun` once and takes the gate (or its set) away.
  void Execute(Gun& gun);
  // Brings the gate back at full size, or shrinks it away with its collider already off.
  void Active(bool active);
  void ResetState() override { Active(true); }

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;

private:
  engine::Tween shrinkTween;
};
