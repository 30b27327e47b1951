/*
 * Reads a 16-bit mono PCM WAVE file into a clip. Load pulls the whole file into memory, hands it
 * to Parse and logs whatever fault comes back; Parse itself writes no log. Parse walks the chunks
 * in file order, skips ids it does not know and returns at the first "data" chunk, so nothing
 * after that is looked at.
 */
#include "engine/audio/WavFile.h"

#include <fstream>
#include <sstream>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Little-endian whatever the host's byte order. The top byte is widened before its shift, since a
// value of 128 or more would overflow a signed int.
std::uint32_t U32(std::string_view b, std::size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t U16(std::string_view b, std::size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace

std::optional<AudioClip> WavFile::Parse(std::string_view bytes, std::string& fault) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    fault = "not a RIFF WAVE file";
    return std::nullopt;
  }
  bool haveFormat = false;
  AudioClip clip;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string_view id = bytes.substr(at, 4);
    const std::uint32_t size = U32(bytes, at + 4);
    at += 8;
    // Compared with the bytes left rather than as at + size, which could wrap where size_t is 32
    // bits.
    if (size > bytes.size() - at) {
      fault = "the \"" + std::string(id) + "\" chunk runs past the end of the file";
      return std::nullopt;
    }
    if (id == "fmt ") {
      // The fields read below end at byte 16 of the chunk.
      if (size < 16) {
        fault = "the \"fmt \" chunk is too short";
        return std::nullopt;
      }
      const int format = U16(bytes, at), channels = U16(bytes, at + 2), bits = U16(bytes, at + 14);
      const std::uint32_t rate = U32(bytes, at + 4);
      if (format != 1 || channels != 1 || bits != 16) {
        fault = "format " + std::to_string(format) + ", " + std::to_string(channels) + " channel(s), " +
                std::to_string(bits) + " bits; only 16-bit mono PCM is read";
        return std::nullopt;
      }
      if (rate < 1000 || rate > 192000) {
        fault = "sample rate " + std::to_string(rate) + " Hz is out of range";
        return std::nullopt;
      }
      clip.sampleRate = static_cast<int>(rate);
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) {
        fault = "the samples come before the \"fmt \" chunk";
        return std::nullopt;
      }
      // An odd last byte is dropped: a size of 5 gives two samples.
      clip.samples.resize(size / 2);
      for (std::size_t i = 0; i < clip.samples.size(); ++i)
        clip.samples[i] = static_cast<std::int16_t>(U16(bytes, at + 2 * i));
      if (clip.samples.empty()) {
        fault = "no samples";
        return std::nullopt;
      }
      return clip;
    }
    // A size of 5 moves on by 6. This may step past the end, which the loop condition then
    // catches.
    at += size + (size & 1);  // chunks are padded to an even length
  }
  fault = haveFormat ? "no \"data\" chunk" : "no \"fmt \" chunk";
  return std::nullopt;
}

std::optional<AudioClip> WavFile::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error(file.string() + ": cannot read the sound");
    return std::nullopt;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::string fault;
  std::optional<AudioClip> clip = Parse(bytes.str(), fault);
  if (!clip) Log::Error(file.string() + ": not a sound the game can play: " + fault);
  return clip;
}

}  // namespace engine
