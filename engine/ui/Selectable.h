#pragma once
// Selectable: a UI control that can be pressed and becomes the event system's selected object.
// A press on it selects it while it is interactable (its own flag and every CanvasGroup above);
// a press anywhere else (or on a non-interactable control) clears the selection.

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventHandlers.h"

namespace engine {

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  // Active, enabled, its flag set and no CanvasGroup above turning interaction off.
  bool IsInteractable() const;
  Graphic* targetGraphic() const { return targetGraphic_.get(); }
  void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }
  // Held down by the pointer now.
  bool isPressed() const { return pressed_; }
  // Makes this the event system's selected object.
  void Select();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

  void Describe(FieldVisitor& visitor) override;

protected:
  void OnDisable() override;

private:
  bool interactable_ = true;
  Ref<Graphic> targetGraphic_;
  bool pressed_ = false;
};

}  // namespace engine
