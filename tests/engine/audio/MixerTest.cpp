/*
 * Renders sounds through the runtime's mixer and checks the 16-bit samples that come out. The
 * fixture writes flat sounds to a temporary content folder, and the tests load them by path, start
 * them with Play and pull frames with Render. As each sound holds one constant value, the expected
 * output is plain arithmetic on volumes and voices. Tests let time pass by rendering frames, not
 * by waiting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

// Writes a 16-bit mono WAV of `samples` at `rate` to `file`.
void WriteWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, std::uint32_t rate) {
  std::string out;
  // Writes the lowest byte first, as WAV requires: le(200, 4) gives C8 00 00 00.
  const auto le = [&out](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  const auto data = static_cast<std::uint32_t>(samples.size() * 2);
  out += "RIFF";
  // The RIFF size leaves out its own 8-byte header: 4 bytes for "WAVE", 24 for the format chunk
  // and 8 for the data header make 36. With 100 samples, data is 200 and the size 236.
  le(36 + data, 4);
  out += "WAVEfmt ";
  le(16, 4), le(1, 2), le(1, 2), le(rate, 4), le(rate * 2, 4), le(2, 2), le(16, 2);
  out += "data";
  le(data, 4);
  for (std::int16_t s : samples) le(static_cast<std::uint16_t>(s), 2);
  std::filesystem::create_directories(file.parent_path());
  test::WriteAll(file, out);
}

// A run on a small content folder of made-up sounds: a flat 10000 of 100 samples at the mixer's
// rate ("Flat"), the same at half the rate ("FlatSlow") and a loud flat -30000 ("Loud").
class MixerTest : public test::RuntimeTest {
protected:
  // The files are written here so that they exist before the runtime is given the folder.
  RuntimeOptions Options() const override {
    const auto sounds = content_.path() / "Resources" / "Sounds";
    WriteWav(sounds / "Flat.wav", std::vector<std::int16_t>(100, 10000), Mixer::kSampleRate);
    WriteWav(sounds / "FlatSlow.wav", std::vector<std::int16_t>(100, 10000), Mixer::kSampleRate / 2);
    WriteWav(sounds / "Loud.wav", std::vector<std::int16_t>(100, -30000), Mixer::kSampleRate);
    RuntimeOptions options;
    options.contentDir = content_.path();
    options.storeSettings = false;
    return options;
  }

  std::vector<std::int16_t> Render(int frames) {
    // The non-zero filler makes any frame that Render leaves unwritten count as sounding.
    std::vector<std::int16_t> out(frames, 1234);
    mixer().Render(out.data(), frames);
    return out;
  }
  Mixer& mixer() { return runtime_->Module<Mixer>(); }
  static int Sounding(const std::vector<std::int16_t>& out) {
    return static_cast<int>(std::count_if(out.begin(), out.end(), [](std::int16_t s) { return s != 0; }));
  }

  test::TempDir content_;
};

TEST_F(MixerTest, NothingPlayingIsSilence) { EXPECT_EQ(Sounding(Render(512)), 0); }

TEST_F(MixerTest, AClipSoundsAtItsVolumeForItsLengthAtAnyRate) {
  const struct {
    const char* path;
    int length;
  } cases[] = {{"Sounds/Flat", 100}, {"Sounds/FlatSlow", 200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    mixer().Play(mixer().Load(c.path), 0.5f, 0.0f);
    // 400 frames outlast both clips, so the voice ends within this call. FlatSlow has 100 samples
    // at half the rate and therefore fills 200 frames.
    const std::vector<std::int16_t> out = Render(400);
    EXPECT_EQ(out[0], 5000);
    EXPECT_EQ(out[c.length / 2], 5000);
    EXPECT_EQ(Sounding(out), c.length);
    EXPECT_EQ(mixer().playing(), 0);
  }
}

TEST_F(MixerTest, LoudSumsAreClampedNotWrapped) {
  const int loud = mixer().Load("Sounds/Loud");
  // Four voices sum to -120000. Wrapped to 16 bits that would be 11072, a loud click of the wrong
  // sign.
  for (int i = 0; i < 4; ++i) mixer().Play(loud, 1.0f, 0.0f);
  EXPECT_EQ(Render(10)[0], -32768);
}

TEST_F(MixerTest, ASoundAskedForWithinItsGapIsNotStacked) {
  const int flat = mixer().Load("Sounds/Flat");
  for (int i = 0; i < 60; ++i) mixer().Play(flat, 1.0f, 0.05f);
  EXPECT_EQ(mixer().playing(), 1);
  Render(Mixer::kSampleRate / 100);  // 10 ms: the clip is over, its gap is not
  mixer().Play(flat, 1.0f, 0.05f);
  EXPECT_EQ(Render(1)[0], 0);
  // Together with the 10 ms before, this passes the 50 ms gap, so the next Play is accepted.
  Render(Mixer::kSampleRate / 20);
  mixer().Play(flat, 1.0f, 0.05f);
  EXPECT_EQ(mixer().playing(), 1);
}

TEST_F(MixerTest, MoreSoundsThanVoicesTakeTheVoicePlayingLongest) {
  const int flat = mixer().Load("Sounds/Flat");
  const int loud = mixer().Load("Sounds/Loud");
  // Rendering one frame after each Play staggers the voices, so the first is clearly the oldest.
  // The flat clip must outlast the loop, so kVoices has to stay below 100; the sum checked at the
  // end also fits 16 bits only up to 36 voices.
  for (int i = 0; i < Mixer::kVoices; ++i) {
    mixer().Play(flat, 0.1f, 0.0f);
    Render(1);
  }
  EXPECT_EQ(mixer().playing(), Mixer::kVoices);
  mixer().Play(loud, 0.1f, 0.0f);
  EXPECT_EQ(mixer().playing(), Mixer::kVoices);
  // The first flat voice gave way to the loud one.
  EXPECT_EQ(Render(1)[0], (Mixer::kVoices - 1) * 1000 - 3000);
}

TEST_F(MixerTest, AMissingSoundIsOneErrorLineAndPlaysNothing) {
  const int missing = mixer().Load("Sounds/Nope");
  EXPECT_EQ(missing, -1);
  // The second Load fails again but logs nothing more. Play must accept the -1 it returns.
  EXPECT_EQ(mixer().Load("Sounds/Nope"), -1);
  EXPECT_EQ(ErrorCount(), 1);
  EXPECT_TRUE(Logged("Nope.wav: cannot read the sound"));
  mixer().Play(missing, 1.0f, 0.0f);
  EXPECT_EQ(Sounding(Render(64)), 0);
}

}  // namespace
}  // namespace engine
