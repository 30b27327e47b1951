/*
 * Supplies the number that ContainerObject compares its count with. An upgrade type other than
 * None replaces maxValue entirely.
 */
#include "game/stacking/ContainerRoomLimit.h"

#include <algorithm>
#include <limits>

#include "engine/core/FieldVisitor.h"
#include "game/economy/UpgradeManager.h"

void ContainerRoomLimit::Awake() {
  // With the largest int as the cap, the full check needs no special case for "no cap".
  if (maxValue <= 0) maxValue = std::numeric_limits<int>::max();
}

int ContainerRoomLimit::Value() const {
  if (upgradeType == UpgradeType::None) return maxValue;
  // Truncated; a value beyond the int range counts as its nearest end.
  const double value = UpgradeManager::Instance().GetUpgradeValue(upgradeType);
  // Clamped while still a double, since converting an out-of-range double to int is undefined. 7.9
  // becomes 7.
  return static_cast<int>(std::clamp(value, static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

void ContainerRoomLimit::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "upgradeType", upgradeType);
  engine::Field(v, "maxValue", maxValue);
}
