/*
 * Plays a sound by looking up its path, volume and gap in a table and passing them to the current
 * run's mixer.
 */
#include "game/effects/GameSounds.h"

#include <string_view>

#include "engine/audio/Mixer.h"
#include "engine/core/Runtime.h"
#include "game/core/PlayerPrefsHelp.h"
#include "game/ui/windows/SettingPanel.h"

namespace {

struct SoundEntry {
  std::string_view path;  // made by tools/soundgen.py
  float volume;
  float gap;  // seconds
};

// In the order of GameSound. The frequent sounds are quieter so the rarer ones carry.
constexpr SoundEntry kSounds[] = {
    {"Sounds/Shot", 0.35f, 0.08f},        {"Sounds/Hit", 0.6f, 0.05f},        {"Sounds/CubeInBox", 0.5f, 0.06f},
    {"Sounds/Gate", 0.8f, 0.2f},          {"Sounds/Coin", 0.7f, 0.08f},       {"Sounds/Paving", 0.6f, 0.06f},
    {"Sounds/LevelComplete", 1.0f, 1.0f}, {"Sounds/LevelFailed", 1.0f, 1.0f},
};

}  // namespace

void GameSounds::Play(GameSound sound) {
  engine::Runtime* runtime = engine::Runtime::Current();
  engine::Mixer* mixer = runtime ? runtime->FindModule<engine::Mixer>() : nullptr;
  // The stored switch defaults to 1, so sounds are on until the player's settings say otherwise.
  // Without a runtime or mixer the call does nothing.
  if (!mixer || PlayerPrefsHelp::GetInt(SettingPanel::musicName, 1) != 1) return;
  // The enum value is the table index: Coin is 4 and picks the fifth entry, so both must be
  // reordered together.
  const SoundEntry& entry = kSounds[static_cast<int>(sound)];
  mixer->Play(mixer->Load(entry.path), entry.volume, entry.gap);
}
