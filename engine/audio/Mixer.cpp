/*
 * Plays cached clips through a fixed set of voices. Load turns a path into an index, Play points a
 * voice at that sound, and Render advances the voices and sums them into the output. Play and
 * Render share the voices and the mixed_ clock under one mutex; the clock moves only when Render
 * runs, so voice ages count output samples.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/WavFile.h"
#include "engine/core/Resources.h"

namespace engine {

int Mixer::Load(std::string_view path) {
  if (const auto it = byPath_.find(path); it != byPath_.end()) return it->second;
  int id = -1;
  if (std::optional<AudioClip> clip = WavFile::Load(Resources::ResourcesFolder() / (std::string(path) + ".wav"))) {
    auto sound = std::make_unique<Sound>();
    // A 44100 Hz clip gets a step of 2.0 and an 11025 Hz one 0.5; widening first keeps the shift
    // from overflowing.
    sound->step = (static_cast<std::uint64_t>(clip->sampleRate) << 32) / kSampleRate;
    sound->clip = std::move(*clip);
    id = static_cast<int>(sounds_.size());
    sounds_.push_back(std::move(sound));
  }
  // Failures are stored as -1 too, so a bad path is not read again.
  byPath_.emplace(std::string(path), id);
  return id;
}

void Mixer::Play(int sound, float volume, float minGap) {
  if (sound < 0 || sound >= static_cast<int>(sounds_.size()) || !(volume > 0.0f)) return;
  Sound& s = *sounds_[sound];
  std::lock_guard lock(mutex_);
  const auto gap = static_cast<std::uint64_t>(std::max(0.0f, minGap) * kSampleRate);
  if (s.started && mixed_ - s.lastStart < gap) return;
  s.started = true;
  s.lastStart = mixed_;
  Voice* voice = &voices_[0];
  for (Voice& v : voices_) {
    if (!v.sound) {
      voice = &v;
      break;
    }
    // With no free voice, the one with the smallest startedAt is replaced; ties keep the lower
    // slot.
    if (v.startedAt < voice->startedAt) voice = &v;
  }
  *voice = Voice{&s, 0, mixed_, volume};
}

void Mixer::Render(std::int16_t* out, int frames) {
  std::lock_guard lock(mutex_);
  for (int i = 0; i < frames; ++i) {
    float sum = 0.0f;
    for (Voice& v : voices_) {
      if (!v.sound) continue;
      const std::vector<std::int16_t>& samples = v.sound->clip.samples;
      const std::size_t at = v.position >> 32;
      const float fraction = static_cast<float>(v.position & 0xFFFFFFFFu) / 4294967296.0f;
      const float here = samples[at];
      const float next = at + 1 < samples.size() ? samples[at + 1] : 0.0f;
      sum += v.gain * (here + (next - here) * fraction);
      v.position += v.sound->step;
      // Frees the voice once it passes the last sample, which keeps `at` in range on the next
      // turn.
      if ((v.position >> 32) >= samples.size()) v.sound = nullptr;
    }
    out[i] = static_cast<std::int16_t>(std::clamp(std::lround(sum), -32768L, 32767L));
  }
  mixed_ += static_cast<std::uint64_t>(std::max(0, frames));
}

int Mixer::playing() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.sound; }));
}

}  // namespace engine
