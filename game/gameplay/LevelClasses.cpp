/*
 * Adds the level's component and record classes to the engine's class registry, each C++ type
 * paired with a name given as text. The text is independent of the C++ identifier, so renaming a
 * class in code leaves its registered name as it is until the string changes too. Most entries
 * need only that name; a few pass more.
 */
#include "game/gameplay/LevelClasses.h"

#include "engine/core/ClassRegistry.h"
#include "game/gameplay/Boss.h"
#include "game/gameplay/CarBehaviour.h"
#include "game/gameplay/Human.h"
#include "game/gameplay/ItemCollection.h"
#include "game/gameplay/Level.h"
#include "game/gameplay/LevelEditConfig.h"
#include "game/gameplay/RecycleItemPlane.h"
#include "game/gameplay/ReplaceObjects.h"
#include "game/gameplay/Trap.h"
#include "game/gameplay/TrapTrigger.h"
#include "game/gameplay/UpgradeTrigger.h"
#include "game/resources/SceneManager.h"

void RegisterLevelClasses() {
  auto& registry = engine::ClassRegistry::Instance();
  registry.Register<Level>("Level");
  registry.Register<ItemCollection>("ItemCollection");
  registry.Register<RecycleItemPlane>("RecycleItemPlane");
  registry.Register<ReplaceObjects>("ReplaceObjects");
  registry.Register<LevelEditConfig>("LevelEditConfig");
  // LevelItemBase has a pure virtual ResetState and cannot be created itself, so it appears here
  // only by name, as the last argument.
  registry.Register<Boss>("Boss", "", {}, "LevelItemBase");
  registry.Register<Trap>("Trap", "", {}, "LevelItemBase");
  registry.Register<TrapTrigger>("TrapTrigger");
  registry.Register<UpgradeTrigger>("UpgradeTrigger");
  registry.Register<Human>("Human");
  registry.Register<CarBehaviour>("CarBehaviour");
  // This class lives in a namespace, and the second string spells out that path with dots.
  registry.Register<ORLEQ::Manager::SceneManager>("SceneManager", "ORLEQ.Manager.SceneManager");
}
