#pragma once
// AudioDevice: the system's sound output (SDL's audio, which also serves the browser) pulling
// samples from the runtime's mixer on the device's own thread while it is open. Only the window's
// programs open one, and the mixer is made only once the output is there; where there is none
// Open() gives nullptr and says why, and the run is silent.

#include <memory>
#include <string>

#include "engine/audio/Mixer.h"
#include "engine/core/Runtime.h"

namespace engine {

class AudioDevice {
public:
  // Close it before the runtime ends.
  static std::unique_ptr<AudioDevice> Open(Runtime& runtime, std::string& whyNot);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

private:
  AudioDevice() = default;
  static void Fill(void* self, unsigned char* stream, int bytes);

  Mixer* mixer_ = nullptr;
  unsigned device_ = 0;
};

}  // namespace engine
