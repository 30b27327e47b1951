/*
 * Enters the core runtime components in the class registry, each under the name given here.
 */
#include "game/core/CoreClasses.h"

#include "engine/core/ClassRegistry.h"
#include "game/core/DontDestroyBehaviour.h"
#include "game/core/GameManager.h"
#include "game/core/JsonTest.h"
#include "game/core/ScreenShot.h"
#include "game/core/ShowFps.h"
#include "game/core/UpdateManager.h"

void RegisterCoreRuntimeClasses() {
  auto& registry = engine::ClassRegistry::Instance();
  registry.Register<UpdateManager>("UpdateManager");
  registry.Register<DontDestroyBehaviour>("DontDestroyBehaviour");
  // Its second string spells out the namespace with dots; the other classes here sit in the global
  // namespace and pass only one name.
  registry.Register<ORLEQ::Manager::GameManager>("GameManager", "ORLEQ.Manager.GameManager");
  registry.Register<JsonTest>("JsonTest");
  registry.Register<ShowFps>("ShowFps");
  registry.Register<ScreenShot>("ScreenShot");
}
