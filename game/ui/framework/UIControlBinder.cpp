/*
 * Resolves a control's declared path below the window's transform for Control, which then takes
 * the component from the object found.
 */
#include "game/ui/framework/UIControlBinder.h"

#include <fmt/format.h>

#include "engine/core/RectTransform.h"
#include "game/core/Extend.h"
#include "game/ui/framework/UIComponent.h"

namespace ORLEQ::UIFramework {

engine::GameObject* UIControlBinder::Find(std::string_view field, const UIControlAttribute& attribute) {
  // A window without an object has already reported why.
  engine::Transform* root = window_.transform();
  if (!root) return nullptr;
  engine::Transform* found = root->Find(attribute.Path());
  if (!found) {
    Extend::ErrorLine("{0}: control {1} finds no object at \"{2}\"", window_.ToString(), field, attribute.Path());
    return nullptr;
  }
  // The rectangle is listed before Control looks for the component, so a matchable object that
  // lacks the component still joins the list. An object with a plain Transform does not.
  if (attribute.Matchable())
    if (auto* rect = dynamic_cast<engine::RectTransform*>(found)) window_.MatchableList.emplace_back(rect);
  return found->gameObject();
}

}  // namespace ORLEQ::UIFramework
