#pragma once
// ContainerRoomLimit: the cap of the container on the same object: `maxValue`, or the current value
// of an upgrade. A `maxValue` of 0 or less means no cap.

#include "engine/core/Component.h"
#include "game/economy/UpgradeType.h"

class ContainerRoomLimit : public engine::MonoBehaviour {
public:
  UpgradeType upgradeType = UpgradeType::None;

  int Value() const;
  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;

private:
  int maxValue = 0;
};
