#include "engine/math/Random.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
// PCG's default stream; odd, as the increment must be.
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;

}  // namespace

Random::Random(std::uint64_t seed) { Seed(seed); }

void Random::Seed(std::uint64_t seed) {
  state_ = 0;
  Next();
  state_ += seed;
  Next();
}

std::uint32_t Random::Next() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  return (xorShifted >> rot) | (xorShifted << ((32u - rot) & 31u));
}

std::uint32_t Random::Below(std::uint32_t bound) {
  // Draws below 2^32 mod bound would make the low results likelier; skip them.
  const std::uint32_t threshold = (0u - bound) % bound;
  for (;;) {
    const std::uint32_t r = Next();
    if (r >= threshold) return r % bound;
  }
}

int Random::Range(int a, int b) {
  if (a == b) return a;
  const std::int64_t lo = std::min(a, b);
  const std::int64_t hi = std::max(a, b);
  const auto offset = static_cast<std::int64_t>(Below(static_cast<std::uint32_t>(hi - lo)));
  return static_cast<int>(a < b ? a + offset : a - offset);
}

float Random::Range(float a, float b) {
  const float t = Value();
  // This form gives exactly a at t = 0 and exactly b at t = 1; the clamp absorbs rounding.
  return std::clamp(a * (1.0f - t) + b * t, std::min(a, b), std::max(a, b));
}

float Random::Value() {
  // 24 bits fill a float's mantissa; dividing by 2^24 - 1 reaches both 0 and 1.
  return static_cast<float>(Next() >> 8) / 16777215.0f;
}

Vec3 Random::InsideUnitSphere() {
  for (;;) {
    const Vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

Vec2 Random::InsideUnitCircle() {
  for (;;) {
    const Vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

Vec3 Random::OnUnitSphere() {
  // A uniform point in the ball, pushed out to the surface; points near the centre have no
  // reliable direction.
  for (;;) {
    const Vec3 p = InsideUnitSphere();
    const float sqr = glm::dot(p, p);
    if (sqr > 1e-6f) return p / std::sqrt(sqr);
  }
}

Quat Random::RotationUniform() {
  // Uniform on the unit 4-sphere by rejection: no trigonometry, so no libm differences.
  for (;;) {
    const Vec4 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    const float sqr = glm::dot(p, p);
    if (sqr <= 1.0f && sqr > 1e-6f) {
      const Vec4 n = p / std::sqrt(sqr);
      return Quat(n.w, n.x, n.y, n.z);
    }
  }
}

Random& Random::Shared() {
  static Random shared(0);
  return shared;
}

}  // namespace engine
