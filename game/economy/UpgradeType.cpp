/*
 * Maps upgrade types to names through one table; UpgradeManager finds record classes by these
 * strings, so an entry must match its class name exactly.
 */
#include "game/economy/UpgradeType.h"

#include "engine/base/EnumTable.h"

namespace {

constexpr engine::EnumEntry<UpgradeType> kEntries[] = {
    {UpgradeType::None, "None"}, {UpgradeType::Income, "Income"},       {UpgradeType::Speed, "Speed"},
    {UpgradeType::Hurt, "Hurt"}, {UpgradeType::Pixel_Car, "Pixel_Car"}, {UpgradeType::Pixel_Gun, "Pixel_Gun"},
};

}  // namespace

std::string UpgradeTypeName(UpgradeType type) { return engine::EnumName<UpgradeType>(kEntries, type); }
