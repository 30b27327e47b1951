/*
 * Keeps haptic requests in one process-wide state and logs the ones that play. Play,
 * PlayContinuous and StopContinuous first consume a failure armed by FailNext, so a failing call
 * throws before it changes the record. Pulses and Continuous hand out references to the live
 * state, which later calls alter.
 */
#include "engine/services/Haptics.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// A long session pulses tens of thousands of times; the record keeps at least the latest
// kKeptPulses and drops older ones in one batch, so it stays bounded at little cost per pulse.
constexpr std::size_t kKeptPulses = 4096;

struct HapticsState {
  std::vector<HapticPulse> pulses;
  ContinuousHaptic continuous{0.0f, 0.0f, 0.0f, false};
  std::string failure;
  bool failNext = false;
};

HapticsState& State() {
  static HapticsState state;
  return state;
}

}  // namespace

std::string HapticTypesName(HapticTypes type) {
  // Same order as the enum, since the value is the index; a value of 9 would come out as "9".
  static constexpr const char* kNames[] = {"Selection",    "Success",     "Warning",     "Failure",   "LightImpact",
                                           "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact"};
  const auto index = static_cast<std::size_t>(type);
  return index < std::size(kNames) ? kNames[index] : std::to_string(static_cast<int>(type));
}

void Haptics::ThrowIfFailing() {
  HapticsState& state = State();
  if (!state.failNext) return;
  // Disarmed before the throw, so one FailNext fails one call.
  state.failNext = false;
  throw std::runtime_error(std::exchange(state.failure, {}));
}

void Haptics::Play(HapticTypes type) {
  ThrowIfFailing();
  std::vector<HapticPulse>& pulses = State().pulses;
  // The size grows by one per call, so equality catches the limit: at 8192 the oldest 4096 go and
  // the push leaves 4097.
  if (pulses.size() == 2 * kKeptPulses) pulses.erase(pulses.begin(), pulses.begin() + kKeptPulses);
  pulses.push_back({type, Time::frameCount(), Time::time()});
  Log::Info("[Haptics] {0}", HapticTypesName(type));
}

void Haptics::PlayContinuous(float intensity, float sharpness, float duration) {
  ThrowIfFailing();
  State().continuous = {intensity, sharpness, duration, true};
  Log::Info(fmt::format("[Haptics] Continuous {0} {1} {2}", intensity, sharpness, duration));
}

void Haptics::StopContinuous() {
  ThrowIfFailing();
  State().continuous.running = false;
}

const std::vector<HapticPulse>& Haptics::Pulses() { return State().pulses; }
const ContinuousHaptic& Haptics::Continuous() { return State().continuous; }
// The continuous haptic and an armed failure stay.
void Haptics::Clear() { State().pulses.clear(); }

void Haptics::FailNext(std::string message) {
  State().failure = std::move(message);
  State().failNext = true;
}

}  // namespace engine
