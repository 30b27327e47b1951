#pragma once
// HapticTypes: the kinds of haptic pulse the platform's haptics package offers.

#include <string>

namespace engine {

enum class HapticTypes {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact
};

// "Selection", "LightImpact", ...
std::string HapticTypesName(HapticTypes type);

}  // namespace engine
