#pragma once
// UI: the static access point to the UI root — the object every window hangs under, its canvas and
// its rectangle, and the camera the interface is seen through.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace ORLEQ::UIFramework {

class UI {
public:
  static engine::GameObject* Root() { return root_.get(); }
  static engine::Canvas* Canvas() { return canvas_.get(); }
  static engine::RectTransform* Rect() { return rect_.get(); }
  // The first camera on the root or its active descendants, found on first use and kept.
  static engine::Camera* UICamera();

  // Takes `root` (possibly none) as the UI root.
  static void Initialize(engine::GameObject* root);

private:
  static inline engine::Ref<engine::GameObject> root_;
  static inline engine::Ref<engine::Canvas> canvas_;
  static inline engine::Ref<engine::RectTransform> rect_;
  static inline engine::Ref<engine::Camera> uiCamera_;
};

}  // namespace ORLEQ::UIFramework
