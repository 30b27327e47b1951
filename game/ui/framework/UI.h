#pragma once
// UI: the static access point to the UI root — the object every window hangs under, its canvas and
// its rectangle, and the camera the interface is seen through.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/RuntimeState.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace ORLEQ::UIFramework {

class UI {
public:
  static engine::GameObject* Root() { return Kept().root.get(); }
  static engine::Canvas* Canvas() { return Kept().canvas.get(); }
  static engine::RectTransform* Rect() { return Kept().rect.get(); }
  // The first camera on the root or its active descendants, found on first use and kept.
  static engine::Camera* UICamera();

  // Takes `root` (possibly none) as the UI root.
  static void Initialize(engine::GameObject* root);

private:
  // The runtime's root.
  struct State {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::Camera> uiCamera;
  };
  static State& Kept() { return engine::RuntimeState::Get<State>(); }
};

}  // namespace ORLEQ::UIFramework
