#include "game/ui/framework/UiFrameworkClasses.h"

#include "engine/core/ClassRegistry.h"
#include "game/ui/framework/UIBase.h"
#include "game/ui/framework/UIComponent.h"
#include "game/ui/framework/UIRule.h"

void RegisterUiFrameworkClasses() {
  auto& registry = engine::ClassRegistry::Instance();
  registry.Register<ORLEQ::UIFramework::UIBase>("UIBase", "ORLEQ.UIFramework.UIBase");
  registry.Register<ORLEQ::UIFramework::UIComponent>("UIComponent", "ORLEQ.UIFramework.UIComponent", {}, "UIBase");
  // Made in the editor from the menu entry "UIFramework/UIRule" as a file named "UIRule".
  registry.Register<UIRule>("UIRule", "", {{"CreateAssetMenu", "menuName=UIFramework/UIRule;fileName=UIRule"}});
}
