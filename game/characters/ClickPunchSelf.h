#pragma once
// ClickPunchSelf: a press pulse. Pressing swells the object along the curve and holds it swollen;
// releasing shrinks it back from wherever it is, after which it stops ticking. It ticks only
// between a press and the end of the shrink, through the dispatcher.

#include "engine/base/Delegate.h"
#include "engine/ui/PointerEventHandlers.h"
#include "game/characters/PunchSelf.h"

class ClickPunchSelf : public PunchSelf, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
  using Action = engine::Delegate<void()>;

  void RegistOnDown(Action::CallbackType onDown);
  void RegistOnUp(Action::CallbackType onUp);

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void GameUpdate() override;

protected:
  // Only the offset is recomputed; a press starts the ticks.
  void OnEnable() override;
  void OnDisable() override {}

private:
  Action onDown;
  Action onUp;
};
