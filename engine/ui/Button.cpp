/*
 * Turns a click of button 0 into `onClick`, if interactable right then.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != 0 || !IsInteractable()) return;
  onClick();
}

}  // namespace engine
