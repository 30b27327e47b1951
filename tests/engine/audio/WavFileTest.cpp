/*
 * Builds WAV files byte by byte and checks what the reader accepts and which fault it reports.
 * Format and Samples make chunks through Chunk, and Riff wraps them into a file. The good file
 * goes straight to Parse, while the bad ones are written to disk and read with Load, so that the
 * logged line can be checked for the file name too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"
#include "tests/support/LogCaptureTest.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

std::string Le(std::uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  return out;
}

// Adds no pad byte after an odd-sized body; a caller that needs one appends it.
std::string Chunk(const std::string& id, const std::string& body) { return id + Le(body.size(), 4) + body; }

// The defaults describe a format the reader accepts, so a bad case changes just the argument it is
// about. They give 22050 * 1 * 16 / 8 = 44100 bytes per second and 2 bytes per sample.
std::string Format(int format = 1, int channels = 1, std::uint32_t rate = 22050, int bits = 16) {
  return Chunk("fmt ", Le(format, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * channels * bits / 8, 4) +
                           Le(channels * bits / 8, 2) + Le(bits, 2));
}

std::string Samples(const std::vector<std::int16_t>& samples) {
  std::string body;
  for (std::int16_t s : samples) body += Le(static_cast<std::uint16_t>(s), 2);
  return Chunk("data", body);
}

// The size counts "WAVE" and the chunks, but not the 8 bytes before them.
std::string Riff(const std::string& chunks) { return "RIFF" + Le(4 + chunks.size(), 4) + "WAVE" + chunks; }

using WavFileTest = test::LogCaptureTest;

TEST_F(WavFileTest, ReadsMonoPcmPastOtherChunksWithTheirPadding) {
  // An odd-sized chunk is followed by one pad byte; the reader must step over both.
  std::string fault;
  const auto clip = WavFile::Parse(
      Riff(Format(1, 1, 11025) + Chunk("LIST", "abc") + std::string(1, '\0') + Samples({1, -2, 32767, -32768})), fault);
  // Stops the test here on failure, as the lines below dereference the clip.
  ASSERT_TRUE(clip) << fault;
  EXPECT_EQ(clip->sampleRate, 11025);
  EXPECT_EQ(clip->samples, (std::vector<std::int16_t>{1, -2, 32767, -32768}));
}

TEST_F(WavFileTest, EachBadFileIsOneErrorLineNamingItAndTheFault) {
  const std::string good = Samples({100, 200});
  // Faults that the helpers cannot produce are spelled out by hand: "cut-off" announces 1000 bytes
  // of samples but holds 2.
  const struct {
    const char* name;
    std::string bytes;
    const char* fault;
  } cases[] = {
      {"empty", "", "not a RIFF WAVE file"},
      {"other-container", "RIFX" + Le(4, 4) + "WAVE", "not a RIFF WAVE file"},
      {"float", Riff(Format(3) + good), "only 16-bit mono PCM"},
      {"stereo", Riff(Format(1, 2) + good), "only 16-bit mono PCM"},
      {"eight-bit", Riff(Format(1, 1, 22050, 8) + good), "only 16-bit mono PCM"},
      {"no-rate", Riff(Format(1, 1, 0) + good), "sample rate 0 Hz is out of range"},
      {"short-format", Riff(Chunk("fmt ", "abcd") + good), "\"fmt \" chunk is too short"},
      {"cut-off", Riff(Format() + "data" + Le(1000, 4) + "ab"), "\"data\" chunk runs past the end"},
      {"samples-first", Riff(good + Format()), "the samples come before the \"fmt \" chunk"},
      {"no-samples", Riff(Format() + Samples({})), "no samples"},
      {"no-data", Riff(Format()), "no \"data\" chunk"},
      {"no-format", Riff(Chunk("LIST", "ab")), "no \"fmt \" chunk"},
  };
  test::TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = dir.path() / (std::string(c.name) + ".wav");
    test::WriteAll(file, c.bytes);
    // The log keeps growing over the cases, so each one compares with the count before it and
    // looks only at the last entry.
    const int before = ErrorCount();
    EXPECT_FALSE(WavFile::Load(file));
    EXPECT_EQ(ErrorCount(), before + 1);
    const std::string last = log_->Entries().back().text;
    EXPECT_NE(last.find(file.string()), std::string::npos) << last;
    EXPECT_NE(last.find(c.fault), std::string::npos) << last;
  }
  // A file that cannot be opened has its own message, apart from the parsing faults.
  EXPECT_FALSE(WavFile::Load(dir.path() / "missing.wav"));
  EXPECT_TRUE(Logged((dir.path() / "missing.wav").string() + ": cannot read the sound"));
}

}  // namespace
}  // namespace engine
