/*
 * Initialize derives the canvas and rectangle from the root and drops the cached camera, so that
 * the next UICamera call searches the new root.
 */
#include "game/ui/framework/UI.h"

namespace ORLEQ::UIFramework {

engine::Camera* UI::UICamera() {
  if (!uiCamera_ && root_) uiCamera_ = root_->GetComponentInChildren<engine::Camera>();
  return uiCamera_.get();
}

void UI::Initialize(engine::GameObject* root) {
  root_ = root;
  canvas_ = root ? root->GetComponent<engine::Canvas>() : nullptr;
  rect_ = root ? dynamic_cast<engine::RectTransform*>(root->transform()) : nullptr;
  uiCamera_ = nullptr;
}

}  // namespace ORLEQ::UIFramework
