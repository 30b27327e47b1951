#pragma once
// UIControlBinder: fills a window's control fields from the window's object. A window describes
// its control fields once, in declaration order, in DescribeControls:
//
//   void DescribeControls(UIControlBinder& binder) override {
//     binder.Control("title", title, UIControlAttribute("Top/Title"));
//     binder.Control("buttonRoot", buttonRoot, UIControlAttribute("ButtonRoot", true));
//   }
//
// Each field receives the component of its own kind on the object at the declared path (empty when
// that object has none). A path that leads nowhere leaves the field empty and logs one line naming
// the window and the path. A matchable control's rectangle joins the window's MatchableList.

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/ui/framework/UIControlAttribute.h"

namespace ORLEQ::UIFramework {

class UIComponent;

class UIControlBinder {
public:
  explicit UIControlBinder(UIComponent& window) : window_(window) {}

  template <class T> void Control(std::string_view field, engine::Ref<T>& value, const UIControlAttribute& attribute) {
    engine::GameObject* found = Find(field, attribute);
    value = found ? found->GetComponent<T>() : nullptr;
  }

private:
  // The object at the declared path, nullptr when there is none.
  engine::GameObject* Find(std::string_view field, const UIControlAttribute& attribute);

  UIComponent& window_;
};

}  // namespace ORLEQ::UIFramework
