/*
 * Game sounds are played into the runtime's mixer, and the tests render its output to measure how
 * loud it is. The mixer has to be made first, since playing a sound does not create one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/audio/Mixer.h"
#include "game/core/PlayerPrefsHelp.h"
#include "game/effects/GameSounds.h"
#include "game/ui/windows/SettingPanel.h"
#include "tests/support/RuntimeTest.h"

namespace {

using engine::Mixer;

class GameSoundsTest : public engine::test::RuntimeTest {
protected:
  // The loudest sample of the next quarter second of the mixer's output.
  int Peak() {
    // Rendering moves the mixer on, so each call hears the quarter second after the previous one.
    std::vector<std::int16_t> out(Mixer::kSampleRate / 4);
    runtime_->Module<Mixer>().Render(out.data(), static_cast<int>(out.size()));
    int peak = 0;
    for (std::int16_t s : out) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
  }
};

TEST_F(GameSoundsTest, AHitSoundsWhileTheMusicSwitchIsOnAndIsSilentWhileItIsOff) {
  runtime_->Module<Mixer>();  // as a window's sound output makes it
  // The third row switches the music back on to show that the setting is read for each sound. A
  // peak of exactly 0 also means that nothing of the first hit is left over.
  const struct {
    int music;
    bool heard;
  } cases[] = {{1, true}, {0, false}, {1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.music);
    PlayerPrefsHelp::Save(SettingPanel::musicName, c.music);
    GameSounds::Play(GameSound::Hit);
    if (c.heard) EXPECT_GT(Peak(), 10000);
    else EXPECT_EQ(Peak(), 0);
  }
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(GameSoundsTest, EverySoundIsShippedAndHeard) {
  runtime_->Module<Mixer>();
  for (GameSound sound : {GameSound::Shot, GameSound::Hit, GameSound::CubeInBox, GameSound::Gate, GameSound::Coin,
                          GameSound::Paving, GameSound::LevelComplete, GameSound::LevelFailed}) {
    SCOPED_TRACE(static_cast<int>(sound));
    GameSounds::Play(sound);
    EXPECT_GT(Peak(), 1000);
    Peak();  // let it end
  }
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(GameSoundsTest, ARunWithoutSoundOutputMakesNoMixer) {
  GameSounds::Play(GameSound::Hit);
  // FindModule() reports a missing mixer as null, whereas Module() would create it and spoil the
  // check.
  EXPECT_EQ(runtime_->FindModule<Mixer>(), nullptr);
}

}  // namespace
