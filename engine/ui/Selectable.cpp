/*
 * Tracks whether the primary button holds the control down and passes selection on to the current
 * event system. Pointer handlers set and clear the pressed state, while interactability is worked
 * out afresh at each query.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return isActiveAndEnabled() && interactable_ && CanvasGroup::InteractableFor(gameObject());
}

void Selectable::Select() {
  if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != 0) return;
  // Set before the interactable check, so a non-interactable control still reports being pressed.
  pressed_ = true;
  if (IsInteractable()) Select();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button == 0) pressed_ = false;
}

// Disabling ends the press at once, without waiting for a pointer-up.
void Selectable::OnDisable() { pressed_ = false; }

void Selectable::Describe(FieldVisitor& v) {
  Field(v, "interactable", interactable_);
  Field(v, "targetGraphic", targetGraphic_);
}

}  // namespace engine
