/*
 * Makes the self animations and the trigger-clearing behaviour known to the class registry under
 * their names.
 */
#include "game/characters/SelfAnimClasses.h"

#include "engine/core/ClassRegistry.h"
#include "game/characters/ClearSingals.h"
#include "game/characters/ClickPunchSelf.h"
#include "game/characters/MoveSelf.h"
#include "game/characters/PunchSelf.h"
#include "game/characters/RotateSelf.h"
#include "game/characters/SelfAnim.h"

void RegisterSelfAnimClasses() {
  auto& registry = engine::ClassRegistry::Instance();
  registry.Register<SelfAnim>("SelfAnim");
  // The last argument names the base class. Bases from this list come before the classes that name
  // them: SelfAnim first, and PunchSelf ahead of ClickPunchSelf.
  registry.Register<MoveSelf>("MoveSelf", "", {}, "SelfAnim");
  registry.Register<RotateSelf>("RotateSelf", "", {}, "SelfAnim");
  registry.Register<PunchSelf>("PunchSelf", "", {}, "SelfAnim");
  registry.Register<ClickPunchSelf>("ClickPunchSelf", "", {}, "PunchSelf");
  registry.Register<ClearSingals>("ClearSingals", "", {}, "StateMachineBehaviour");
}
