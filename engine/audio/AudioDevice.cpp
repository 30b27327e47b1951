#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <cstdint>

namespace engine {

std::unique_ptr<AudioDevice> AudioDevice::Open(Runtime& runtime, std::string& whyNot) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    whyNot = std::string("no sound output: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<AudioDevice> device(new AudioDevice());
  SDL_AudioSpec want{};
  want.freq = Mixer::kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;  // about 23 ms: short enough that a hit sounds with its frame
  want.callback = &AudioDevice::Fill;
  want.userdata = device.get();
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts our mono 16-bit stream to whatever the hardware wants.
  device->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device->device_ == 0) {
    whyNot = std::string("no sound output: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // The device opens paused, so the callback runs only once the mixer is there.
  device->mixer_ = &runtime.Module<Mixer>();
  SDL_PauseAudioDevice(device->device_, 0);
  return device;
}

AudioDevice::~AudioDevice() {
  if (device_ == 0) return;  // never opened: Open() has undone the subsystem already
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Fill(void* self, unsigned char* stream, int bytes) {
  static_cast<AudioDevice*>(self)->mixer_->Render(reinterpret_cast<std::int16_t*>(stream),
                                                  bytes / static_cast<int>(sizeof(std::int16_t)));
}

}  // namespace engine
