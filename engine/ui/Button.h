#pragma once
// Button: a selectable control that calls `onClick` when the pointer is pressed and released over
// it while it is interactable.

#include "engine/base/Delegate.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
  Delegate<void()> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
