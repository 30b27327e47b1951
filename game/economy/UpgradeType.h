#pragma once
// UpgradeType: the permanent upgrades. Members up to 9 are bought with money in the upgrade window;
// members from 10 are built with pixels at the pixel-upgrade stop. Each member's name is the class
// name of its record.

#include <array>
#include <cstdint>
#include <string>

enum class UpgradeType : std::int32_t {
  None = 0,
  Income = 1,
  Speed = 2,
  Hurt = 3,
  Pixel_Car = 10,
  Pixel_Gun = 11,
};

// Every member, in declaration order.
inline constexpr std::array<UpgradeType, 6> kUpgradeTypes = {UpgradeType::None,      UpgradeType::Income,
                                                             UpgradeType::Speed,     UpgradeType::Hurt,
                                                             UpgradeType::Pixel_Car, UpgradeType::Pixel_Gun};

// The enumerator's name, or the number for a value that is none of them.
std::string UpgradeTypeName(UpgradeType type);
// True for the upgrades bought with money.
constexpr bool IsMoneyUpgrade(UpgradeType type) { return static_cast<std::int32_t>(type) <= 9; }
