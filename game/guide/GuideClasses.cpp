/*
 * Enters the tutorial's component types in the shared class registry under fixed names, then
 * registers the guide window through WinAttribute.
 */
#include "game/guide/GuideClasses.h"

#include "engine/core/ClassRegistry.h"
#include "game/guide/AdHand.h"
#include "game/guide/Arrow.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuideMask.h"
#include "game/guide/GuidePanel.h"
#include "game/guide/MapArrow.h"
#include "game/ui/framework/WinAttribute.h"

void RegisterGuideClasses() {
  auto& registry = engine::ClassRegistry::Instance();
  // The manager lives in a namespace, so it is given its qualified dotted name besides the short
  // one; the global classes need none.
  registry.Register<ORLEQ::Manager::GuideManager>("GuideManager", "ORLEQ.Manager.GuideManager");
  registry.Register<GuideMask>("GuideMask");
  registry.Register<Arrow>("Arrow");
  registry.Register<AdHand>("AdHand");
  registry.Register<MapArrow>("MapArrow");
  registry.Register<GuidePanelProp>("GuidePanelProp", "", {}, "UIComponent");
  WinAttribute::Register<GuidePanel>(
      "GuidePanel", WinAttribute(ORLEQ::UIFramework::WinEnum::Guide, "UI/Guide", ORLEQ::UIFramework::WinType::Normal));
}
