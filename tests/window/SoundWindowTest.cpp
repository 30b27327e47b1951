// The pixelway program's sound in a window: SDL's file-writing audio driver stands in for a sound
// card, so what the mixer sends to the device can be read back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/settings/Settings.h"
#include "tests/support/TempDir.h"
#include "tests/window/WindowTest.h"

namespace engine::test {
namespace {

struct Heard {
  std::size_t samples = 0;
  int peak = 0;
  std::string output;
};

class SoundWindow : public ::testing::Test {
protected:
  // The bot plays the shipped game's first level in a window for `frames` frames, with the music
  // switch stored as `music`; what reached the sound output.
  Heard Play(int music, int frames) {
    Settings settings;
    settings.Open(dir_.path() / "data" / "settings.db");
    settings.SetInt("MusicEnable", music);
    settings.Close();
    const auto raw = dir_.path() / "sound.raw";
    const std::string command = "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + raw.string() +
                                "' '" PIXELWAY_BINARY "' --autoplay --seed 1 --frame-delta 0.0166667 --frames " +
                                std::to_string(frames) + " --data-dir '" + (dir_.path() / "data").string() + "' 2>&1";
    Heard heard;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[4096];
      while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) heard.output.append(buffer, n);
      pclose(pipe);
    }
    const std::string bytes = ReadAll(raw);
    heard.samples = bytes.size() / 2;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
      const auto s = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                               (static_cast<unsigned char>(bytes[i + 1]) << 8));
      heard.peak = std::max(heard.peak, std::abs(static_cast<int>(s)));
    }
    return heard;
  }
  TempDir dir_;
};

TEST_F(SoundWindow, TheRunSoundsWithTheMusicSwitchOnAndIsSilentWithItOff) {
  if (const std::string why = WhyNoWindow(); !why.empty()) GTEST_SKIP() << "window tests skipped: " << why;
  // Past the loading window the bot starts the run and the gun fires.
  const Heard on = Play(1, 400);
  if (on.output.find("running headless") != std::string::npos) GTEST_SKIP() << on.output;
  ASSERT_GT(on.samples, 0u) << on.output;
  EXPECT_GT(on.peak, 1000) << on.output;
  const Heard off = Play(0, 400);
  ASSERT_GT(off.samples, 0u) << off.output;
  EXPECT_EQ(off.peak, 0) << off.output;
}

}  // namespace
}  // namespace engine::test
