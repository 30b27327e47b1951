#pragma once
// VibratorManager: every haptic of the game goes through Trigger, which does nothing while
// vibration is switched off. The switch is stored under "VibratorEnable" (1 on, 0 off, absent on).

#include <string_view>

#include "engine/base/Delegate.h"
#include "engine/core/Component.h"
#include "game/ui/windows/HapticTypes.h"

class VibratorManager {
public:
  using SwitchAction = engine::Delegate<void(bool)>;

  VibratorManager() = delete;

  static constexpr std::string_view vibratorName = "VibratorEnable";

  // Read from the stored settings on first use, cached afterwards.
  static bool VibratorEnable();
  // Caches and stores the switch, then tells the listeners.
  static void SetVibratorEnable(bool enable);

  // One haptic of `type` while vibration is on; a failure of the haptics package is logged.
  static void Trigger(HapticTypes type);
  // Trigger, at most once per `interval` seconds of game clock.
  static void UpdateTrigger(HapticTypes type, float interval);
  static void StartContinuousVibration(float intensity, float sharpness, float duration, HapticTypes fallbackOldiOS,
                                       engine::MonoBehaviour* mono);
  static void StopContinuousVibration();
  static void Switch();
  // Appends `action` to the switch listeners and calls it at once with the current switch.
  static void BindEvent(SwitchAction::CallbackType action);

  static bool IsiPadOriPod();
  // Devices with a model number above 8 (not iPads or iPods) have the newer haptic engine.
  static bool IsTapticEngine();

private:
  // Runs a call into the haptics package, logging its failure instead of passing it on.
  template <class F> static void Guarded(F&& call);
  // The cached switch, its listeners and the last pulse belong to the runtime, so the next one
  // reads its own settings and binds its own buttons.
  struct State {
    SwitchAction _onSwitch;
    bool _vibratorEnable = false;
    bool _isGotEnableState = false;
    float _lastTriggerTime = 0.0f;
  };
  static State& Kept();
};
