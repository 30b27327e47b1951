/*
 * Keeps the root and what is found on it in one shared state, with the camera looked up lazily.
 */
#include "game/ui/framework/UI.h"

namespace ORLEQ::UIFramework {

engine::Camera* UI::UICamera() {
  State& s = Kept();
  if (!s.uiCamera && s.root) s.uiCamera = s.root->GetComponentInChildren<engine::Camera>();
  return s.uiCamera.get();
}

void UI::Initialize(engine::GameObject* root) {
  State& s = Kept();
  s.root = root;
  s.canvas = root ? root->GetComponent<engine::Canvas>() : nullptr;
  s.rect = root ? dynamic_cast<engine::RectTransform*>(root->transform()) : nullptr;
  // Drops the previous root's camera, so the next UICamera call searches under the new root.
  s.uiCamera = nullptr;
}

}  // namespace ORLEQ::UIFramework
