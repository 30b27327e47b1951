#pragma once
// Haptics: the stand-in for the platform's haptics package. Headless and on desktops there is no
// motor, so each pulse is recorded (with its kind, frame and game time) for tests to read and
// reported as a debug line. A test can make the next call fail, as a device's package may, to see
// that the caller survives it: the call then throws std::runtime_error with the given message.

#include <string>
#include <vector>

#include "engine/services/HapticTypes.h"

namespace engine {

struct HapticPulse {
  HapticTypes type;
  int frame;
  float time;
};

struct ContinuousHaptic {
  float intensity;
  float sharpness;
  float duration;
  bool running;
};

class Haptics {
public:
  Haptics() = delete;

  // One pulse of `type`.
  static void Play(HapticTypes type);
  // A continuous haptic; Stop ends it.
  static void PlayContinuous(float intensity, float sharpness, float duration);
  static void StopContinuous();

  // The recorded pulses, oldest first: at least the latest 4096 (older ones are dropped).
  static const std::vector<HapticPulse>& Pulses();
  static const ContinuousHaptic& Continuous();
  // Forgets the recorded pulses.
  static void Clear();
  // Makes the next call throw with `message`.
  static void FailNext(std::string message);

private:
  static void ThrowIfFailing();
};

}  // namespace engine
