#pragma once
// Mixer: the sound effects of one run, mixed in software into 16-bit mono samples.
//
// A fixed set of voices; a sound is read on its first use, and after that starting and mixing
// allocate nothing. A sound asked for again within its gap (measured in mixed output) is not
// stacked; sums are clamped, never wrapped. The output is pulled by the audio device in a window, or by a test;
// a run without a device makes no mixer (headless runs are silent and unchanged). Starting sounds
// (the frame loop) and mixing (the device's thread) may happen at once.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/EngineModule.h"

namespace engine {

class Mixer : public EngineModule {
public:
  static constexpr int kSampleRate = 22050;
  static constexpr int kVoices = 16;

  // The sound of "<content>/Resources/<path>.wav", read once; -1 when it cannot be played (its
  // one error line is written the first time it is asked for).
  int Load(std::string_view path);
  // Starts `sound` at `volume` (1 = as recorded) unless it started less than `minGap` seconds of
  // output ago. A free voice is taken, else the one playing longest.
  void Play(int sound, float volume, float minGap);
  // Mixes the next `frames` samples into `out`.
  void Render(std::int16_t* out, int frames);
  // Voices sounding now.
  int playing() const;

private:
  struct Sound {
    AudioClip clip;
    std::uint64_t step = 0;  // clip samples per output sample, 32.32 fixed point
    std::uint64_t lastStart = 0;
    bool started = false;
  };
  struct Voice {
    const Sound* sound = nullptr;
    std::uint64_t position = 0;  // 32.32 fixed point into the clip
    std::uint64_t startedAt = 0;
    float gain = 0.0f;
  };

  // Loaded sounds keep their place, so voices may point at them.
  std::vector<std::unique_ptr<Sound>> sounds_;
  std::map<std::string, int, std::less<>> byPath_;
  std::array<Voice, kVoices> voices_{};
  std::uint64_t mixed_ = 0;  // output samples mixed so far
  mutable std::mutex mutex_;
};

}  // namespace engine
