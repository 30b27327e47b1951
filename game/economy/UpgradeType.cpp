#include "game/economy/UpgradeType.h"

std::string UpgradeTypeName(UpgradeType type) {
  switch (type) {
    case UpgradeType::None: return "None";
    case UpgradeType::Income: return "Income";
    case UpgradeType::Speed: return "Speed";
    case UpgradeType::Hurt: return "Hurt";
    case UpgradeType::Pixel_Car: return "Pixel_Car";
    case UpgradeType::Pixel_Gun: return "Pixel_Gun";
  }
  return std::to_string(static_cast<std::int32_t>(type));
}
