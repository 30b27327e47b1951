#pragma once
// WavFile: reads 16-bit mono PCM WAV files into clips. Anything else (another encoding, a cut-off
// chunk, no samples) is refused with the fault named, never half read.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class WavFile {
public:
  // The clip in `bytes`, or nothing with `fault` saying what is wrong.
  static std::optional<AudioClip> Parse(std::string_view bytes, std::string& fault);
  // The clip in `file`, or nothing and one error line naming the file and the fault.
  static std::optional<AudioClip> Load(const std::filesystem::path& file);
};

}  // namespace engine
