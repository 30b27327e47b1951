/*
 * Keeps the vibration switch, its listeners and the time of the last spaced pulse in one runtime
 * state, and passes haptic calls to the engine. The switch is loaded from the settings on first
 * use; SetVibratorEnable updates cache, settings and listeners in that order.
 */
#include "game/ui/windows/VibratorManager.h"

#include <exception>
#include <string>

#include "engine/core/RuntimeState.h"
#include "engine/core/Time.h"
#include "engine/services/Haptics.h"
#include "engine/services/SystemInfo.h"
#include "game/core/Extend.h"
#include "game/core/PlayerPrefsHelp.h"

// Catches what derives from std::exception; anything else thrown still reaches the caller.
template <class F> void VibratorManager::Guarded(F&& call) {
  try {
    call();
  } catch (const std::exception& failure) { Extend::Error(std::string("Error:") + failure.what()); }
}

VibratorManager::State& VibratorManager::Kept() { return engine::RuntimeState::Get<State>(); }

bool VibratorManager::VibratorEnable() {
  State& s = Kept();
  if (!s._isGotEnableState) {
    // Exactly 1 counts as on, and the default of 1 makes a missing entry on.
    s._vibratorEnable = PlayerPrefsHelp::GetInt(vibratorName, 1) == 1;
    s._isGotEnableState = true;
  }
  return s._vibratorEnable;
}

void VibratorManager::SetVibratorEnable(bool enable) {
  State& s = Kept();
  // The cache is set before the listeners run, so one that asks VibratorEnable gets the new value.
  s._vibratorEnable = enable;
  s._isGotEnableState = true;
  PlayerPrefsHelp::Save(vibratorName, enable ? 1 : 0);
  s._onSwitch(enable);
}

void VibratorManager::Trigger(HapticTypes type) {
  if (!VibratorEnable()) return;
  Guarded([type] { engine::Haptics::Play(type); });
}

void VibratorManager::UpdateTrigger(HapticTypes type, float interval) {
  const float now = engine::Time::time();
  // With an interval of 0.1 s and a last time of 2.0, a call at 2.05 is dropped and one at 2.2
  // goes through.
  if (now - Kept()._lastTriggerTime < interval) return;
  Trigger(type);
  Kept()._lastTriggerTime = now;
}

void VibratorManager::StartContinuousVibration(float intensity, float sharpness, float duration,
                                               HapticTypes /*fallbackOldiOS*/, engine::MonoBehaviour* /*mono*/) {
  // The stand-in package has one continuous haptic for every device, so no fallback is needed.
  Guarded([=] { engine::Haptics::PlayContinuous(intensity, sharpness, duration); });
}

void VibratorManager::StopContinuousVibration() {
  Guarded([] { engine::Haptics::StopContinuous(); });
}

void VibratorManager::Switch() { SetVibratorEnable(!VibratorEnable()); }

void VibratorManager::BindEvent(SwitchAction::CallbackType action) {
  if (!action) return;
  Kept()._onSwitch += action;
  action(VibratorEnable());
}

bool VibratorManager::IsiPadOriPod() {
  const std::string& model = engine::SystemInfo::deviceModel();
  return model.find("Pad") != std::string::npos || model.find("Pod") != std::string::npos;
}

bool VibratorManager::IsTapticEngine() {
  if (IsiPadOriPod()) return false;
  const std::string& model = engine::SystemInfo::deviceModel();
  // The number starts at index 6, so a shorter name has none.
  if (model.size() < 7) return false;
  // A comma at index 7 means one digit: "iPhone8,1" gives 8 and fails the test below, while
  // "iPhone10,3" gives 10 and passes.
  const std::string number = model.size() > 7 && model[7] == ',' ? model.substr(6, 1) : model.substr(6, 2);
  const int parsed = Extend::TryParseInt(number);
  // TryParseInt gives 0 for no number, which is not above 8 either.
  return parsed > 8;
}
