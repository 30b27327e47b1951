/*
 * Enters the upgrade base and then its five records in the class registry, each under its own
 * class name.
 */
#include "game/economy/EconomyClasses.h"

#include "engine/core/ClassRegistry.h"
#include "game/economy/UpgradeRecords.h"

void RegisterEconomyClasses() {
  auto& registry = engine::ClassRegistry::Instance();
  // The records below refer to this base by the same string, so the spellings must change
  // together.
  registry.Register<UpgradeBase>("UpgradeBase");
  registry.Register<Income>("Income", "", {}, "UpgradeBase");
  registry.Register<Speed>("Speed", "", {}, "UpgradeBase");
  registry.Register<Hurt>("Hurt", "", {}, "UpgradeBase");
  registry.Register<Pixel_Car>("Pixel_Car", "", {}, "UpgradeBase");
  registry.Register<Pixel_Gun>("Pixel_Gun", "", {}, "UpgradeBase");
}
