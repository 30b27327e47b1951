/*
 * Binds gameplay classes to string names in the shared class registry. The strings are the lookup
 * keys, so renaming a C++ class does not require changing its string, while changing a string
 * affects whatever looks the class up by it.
 */
#include "game/gameplay/GameplayClasses.h"

#include "engine/core/ClassRegistry.h"
#include "game/gameplay/AttackMoneyItem.h"
#include "game/gameplay/AttackPixelItem.h"
#include "game/gameplay/Bullet.h"
#include "game/gameplay/DecisionDoor.h"
#include "game/gameplay/Gun.h"
#include "game/gameplay/GunBehaviour.h"
#include "game/gameplay/GunConfig.h"
#include "game/gameplay/LinkDoor.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/SlideController.h"

void RegisterGameplayClasses() {
  auto& registry = engine::ClassRegistry::Instance();
  registry.Register<GunConfig>("GunConfig");
  registry.Register<Player>("Player");
  registry.Register<SlideController>("SlideController");
  registry.Register<Gun>("Gun");
  registry.Register<GunBehaviour>("GunBehaviour");
  registry.Register<Bullet>("Bullet");
  registry.Register<LevelItemBase>("LevelItemBase");
  // The last argument names the registered base and mirrors the C++ one: AttackPixelItem leads to
  // AttackObject, and that to LevelItemBase.
  registry.Register<DecisionDoor>("DecisionDoor", "", {}, "LevelItemBase");
  registry.Register<LinkDoor>("LinkDoor");
  registry.Register<AttackObject>("AttackObject", "", {}, "LevelItemBase");
  registry.Register<AttackPixelItem>("AttackPixelItem", "", {}, "AttackObject");
  registry.Register<AttackMoneyItem>("AttackMoneyItem", "", {}, "AttackObject");
}
