#pragma once
// MainPanel: the heads-up display — level, money and pixel counters, and the hint that invites
// the first touch, which starts the run. Its currency operations credit or spend money and pixels
// with a flight of icons between a screen point and a counter.

#include "engine/base/Delegate.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "game/core/IUpdate.h"
#include "game/economy/CurrencyType.h"
#include "game/ui/windows/MainPanelProp.h"

class MainPanel : public MainPanelProp, public IUpdate {
public:
  void Awake() override;

  // Flies `value` units from `originPosition` (canvas units of the flight window) into the
  // counter of `type`; the currency is credited once, when the first icon lands.
  void EarnCurrency(CurrencyType type, int value, engine::Vec2 originPosition,
                    engine::Callback<void()> onTweenEnd = {});
  // Flies `value` units from the counter of `type` to `target`. Pixels leave the container at
  // once; money is spent when the first icon lands.
  void CostCurrency(CurrencyType type, int value, engine::RectTransform* target,
                    engine::Callback<void()> onTweenEnd = {});

  void GameUpdate() override;

  engine::RectTransform* MoneyTarget() const { return MoneyRect.get(); }
  engine::RectTransform* PixelTarget() const { return PixelRect.get(); }

private:
  void OnLevelChange(int level);
  void OnLevelStart();
  void OnMoneyChange(int value);
  void OnPixelChange(int value);
  // Completes the running punch of a counter and starts a new one.
  static void Punch(engine::Tween& tween, const engine::Text* counter);
  // Flies icons of `type` and runs `onFirstArrival` when the first one lands; without the flight
  // window it runs at once, so that nothing is lost.
  static void Fly(CurrencyType type, engine::Vec2 anchorPos, engine::Transform* target, int count,
                  engine::Callback<void()> onFirstArrival);

  engine::Tween moneyTween;
  engine::Tween pixelTween;
};
