#pragma once
// UIComponent: the base of every window. A window owns one object made from its template under the
// UI root and binds its control fields to that object's descendants by the paths its control class
// declares (see UIControlBinder). Showing and hiding only switch the object's active state.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "game/ui/framework/UIBase.h"
#include "game/ui/framework/UIControlBinder.h"

namespace ORLEQ::Manager {
class UIManager;
}

namespace ORLEQ::UIFramework {

class UIComponent : public UIBase {
public:
  engine::GameObject* gameObject() const { return gameObject_.get(); }
  engine::Transform* transform() const { return transform_.get(); }

  // Makes the object from the template when there is none yet, then binds the controls. Overrides
  // call this first.
  void Awake() override;
  // Activates the object, then calls OnEnter.
  virtual void Show();
  // Deactivates the object, then calls OnExit.
  virtual void Hide();
  // Destroys the object now.
  virtual void Destory();

  // Binds every declared control field, in declaration order.
  void BindFields();

  // The controls that the screen adaptation scales and lowers, in binding order.
  std::vector<engine::Ref<engine::RectTransform>> MatchableList;

protected:
  UIComponent() = default;

  void SetGameObject(engine::GameObject* go) { gameObject_ = go; }
  void SetTransform(engine::Transform* t) { transform_ = t; }

  // Describes the control fields once, in declaration order; a window class describes its control
  // class's fields first.
  virtual void DescribeControls(UIControlBinder& /*binder*/) {}

private:
  friend class ORLEQ::Manager::UIManager;

  // Instantiates the template of the window's record as the last child of the UI root, unless the
  // window has an object already. False, with one line, when the template cannot be loaded.
  bool LoadTemplate();

  engine::Ref<engine::GameObject> gameObject_;
  engine::Ref<engine::Transform> transform_;
};

}  // namespace ORLEQ::UIFramework
