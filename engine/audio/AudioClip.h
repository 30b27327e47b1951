#pragma once
// AudioClip: a short sound held in memory, 16-bit mono samples at its own rate.

#include <cstdint>
#include <vector>

namespace engine {

struct AudioClip {
  int sampleRate = 0;
  std::vector<std::int16_t> samples;
};

}  // namespace engine
