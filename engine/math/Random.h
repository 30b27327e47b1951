#pragma once
// The engine's random numbers.

#include "engine/math/Math.h"

#include <cstdint>

namespace engine {

// A seedable PCG32 random source: the same seed gives the same sequence on every platform and
// compiler (no std:: distributions; only integer steps and correctly rounded float operations).
// Not thread-safe; Shared() is the process-wide source game code draws from.
class Random {
public:
  explicit Random(std::uint64_t seed);

  // Restarts the sequence of seed.
  void Seed(std::uint64_t seed);

  // Uniform integer from a towards b, b excluded: a..b-1 when a < b, b+1..a when a > b
  // (Range(6, -6) yields -5..6); a when a == b.
  int Range(int a, int b);
  // Uniform float between a and b, both included, in either order.
  float Range(float a, float b);
  // Uniform float in [0, 1], both ends included.
  float Value();
  Vec3 InsideUnitSphere();
  Vec2 InsideUnitCircle();
  Vec3 OnUnitSphere();
  // A rotation drawn uniformly from all rotations.
  Quat RotationUniform();

  // The process-wide source, seeded 0 until someone calls Shared().Seed(n).
  static Random& Shared();

private:
  std::uint32_t Next();
  // Uniform in [0, bound), bound > 0, without modulo bias.
  std::uint32_t Below(std::uint32_t bound);

  std::uint64_t state_ = 0;
};

}  // namespace engine
