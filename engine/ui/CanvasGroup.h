#pragma once
// CanvasGroup: fades and gates a UI subtree as one. The drawn alpha of a graphic is its colour's
// alpha times every group's alpha above it. A group with `blocksRaycasts` off makes its subtree
// invisible to hit tests; one with `interactable` off keeps buttons in it from being pressed.
// A group with `ignoreParentGroups` set stops the walk: groups above it no longer apply.

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Behaviour {
public:
  float alpha() const { return alpha_; }
  // Clamped to 0..1.
  void SetAlpha(float alpha);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

  // The combined effect of the enabled groups on `object` and above it.
  static float AlphaFor(const GameObject* object);
  static bool InteractableFor(const GameObject* object);
  static bool BlocksRaycastsFor(const GameObject* object);

  void Describe(FieldVisitor& visitor) override;

private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
