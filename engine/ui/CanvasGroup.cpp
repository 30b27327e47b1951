/*
 * Combines the enabled groups on an object and its ancestors: alphas multiply, and either flag is
 * true only if every visited group has it on. The three queries share one upward walk and cache
 * nothing, so a changed group or parent counts from the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace engine {
namespace {

// Calls `apply` for each enabled group from `object` upwards, until one ignores its parents.
template <class F> void ForEachGroup(const GameObject* object, F apply) {
  for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
    bool stop = false;
    for (const auto& c : t->gameObject()->components()) {
      const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
      if (!group || !group->enabled()) continue;
      apply(*group);
      // The walk stops only after this object's remaining components, so a second group beside the
      // flagged one still applies, as does the flagged group itself.
      stop = stop || group->ignoreParentGroups();
    }
    if (stop) return;
  }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }

float CanvasGroup::AlphaFor(const GameObject* object) {
  float alpha = 1.0f;
  // Groups of 0.5 and 0.4 give 0.2; without groups, or for a null object, the result stays 1.
  ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha(); });
  return alpha;
}

bool CanvasGroup::InteractableFor(const GameObject* object) {
  bool on = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.interactable(); });
  return on;
}

bool CanvasGroup::BlocksRaycastsFor(const GameObject* object) {
  bool on = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts(); });
  return on;
}

void CanvasGroup::Describe(FieldVisitor& v) {
  Field(v, "alpha", alpha_);
  Field(v, "interactable", interactable_);
  Field(v, "blocksRaycasts", blocksRaycasts_);
  Field(v, "ignoreParentGroups", ignoreParentGroups_);
}

}  // namespace engine
