#include "engine/math/Math.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Below this squared length a vector has no usable direction.
constexpr float kMinSqrLength = 1e-10f;

float Dot(float a, float b) { return a * b; }
template <class V> float Dot(V a, V b) { return glm::dot(a, b); }

// Shortens a step to at most maxLength; for scalars this is a symmetric clamp.
float ClampStep(float step, float maxLength) { return Mathf::Clamp(step, -maxLength, maxLength); }
template <class V> V ClampStep(V step, float maxLength) {
  const float sqr = glm::dot(step, step);
  if (sqr <= maxLength * maxLength) return step;
  return step * (maxLength / std::sqrt(sqr));
}

// One code path for scalars and vectors.
template <class V> V MoveTowardsImpl(V current, V target, float maxDelta) {
  const V diff = target - current;
  const float dist = std::sqrt(Dot(diff, diff));
  if (dist <= maxDelta || dist == 0.0f) return target;
  return current + diff * (maxDelta / dist);
}

// Critically damped spring, solved with the usual exp(-x) approximation (stable for any step).
template <class V>
V SmoothDampImpl(V current, V target, V& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  deltaTime = std::max(0.0f, deltaTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const V goal = target;
  const V change = ClampStep(current - target, std::max(0.0f, maxSpeed) * smoothTime);
  target = current - change;
  const V temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  V output = target + (change + temp) * decay;
  // Never pass the goal: land on it and stop there.
  if (Dot(goal - current, output - goal) > 0.0f) {
    output = goal;
    velocity = V(0.0f);
  }
  return output;
}

// Saturating float -> int conversion; NaN gives 0.
int ToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(v);
}

// Angle in degrees wrapped into [0, 360), without -0 and without 360 after rounding to float.
float WrapDegrees(double degrees) {
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0.0) wrapped += 360.0;
  const float result = static_cast<float>(wrapped) + 0.0f;
  return result >= 360.0f ? 0.0f : result;
}

}  // namespace

float Mathf::InverseLerp(float a, float b, float v) {
  if (a == b) return 0.0f;
  return Clamp01((v - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  return MoveTowardsImpl(current, target, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
  return SmoothDampImpl(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

bool Mathf::Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), kEpsilon * 8.0f);
}

float Mathf::Repeat(float t, float length) {
  if (!(length > 0.0f)) return 0.0f;
  const float r = t - std::floor(t / length) * length;
  // Rounding can land exactly on length for tiny negative t.
  return r >= length ? 0.0f : Clamp(r, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (std::fabs(delta) <= maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

int Mathf::RoundToInt(float f) {
  const double floor = std::floor(static_cast<double>(f));
  const double frac = static_cast<double>(f) - floor;
  if (frac > 0.5 || (frac == 0.5 && std::fmod(floor, 2.0) != 0.0)) return ToInt(floor + 1.0);
  return ToInt(floor);
}

int Mathf::FloorToInt(float f) { return ToInt(std::floor(static_cast<double>(f))); }
int Mathf::CeilToInt(float f) { return ToInt(std::ceil(static_cast<double>(f))); }

Quat EulerToQuat(Vec3 degrees) {
  const Vec3 r = degrees * Mathf::kDeg2Rad;
  return glm::angleAxis(r.y, kVecUp) * glm::angleAxis(r.x, kVecRight) * glm::angleAxis(r.z, kVecForward);
}

Vec3 QuatToEuler(Quat q) {
  // Work in double from the rotation matrix R = Ry * Rx * Rz:
  // R12 = -sin x, (R02, R22) = cos x (sin y, cos y), (R10, R11) = cos x (sin z, cos z).
  const glm::dquat d = glm::normalize(glm::dquat(q.w, q.x, q.y, q.z));
  const double m02 = 2.0 * (d.x * d.z + d.w * d.y);
  const double m22 = 1.0 - 2.0 * (d.x * d.x + d.y * d.y);
  const double m12 = 2.0 * (d.y * d.z - d.w * d.x);
  const double m10 = 2.0 * (d.x * d.y + d.w * d.z);
  const double m11 = 1.0 - 2.0 * (d.x * d.x + d.z * d.z);
  const double m00 = 1.0 - 2.0 * (d.y * d.y + d.z * d.z);
  const double m20 = 2.0 * (d.x * d.z - d.w * d.y);
  const double cosX = std::hypot(m02, m22);
  const double x = std::atan2(-m12, cosX);
  double y;
  double z;
  // Near x = ±90 the y and z turns share one axis and float noise would pick their split, so z is
  // fixed at 0 and y carries the whole turn (within 0.03 degrees of the pole; costs at most that).
  if (cosX < 5e-4) {
    z = 0.0;
    y = std::atan2(-m20, m00);
  } else {
    y = std::atan2(m02, m22);
    z = std::atan2(m10, m11);
  }
  constexpr double kToDeg = 180.0 / 3.14159265358979323846;
  return {WrapDegrees(x * kToDeg), WrapDegrees(y * kToDeg), WrapDegrees(z * kToDeg)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 n = Normalized(axis);
  if (n == kVecZero) return kQuatIdentity;
  return glm::angleAxis(degrees * Mathf::kDeg2Rad, n);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 f = Normalized(forward);
  if (f == kVecZero) return kQuatIdentity;
  const Vec3 right = Normalized(glm::cross(up, f));
  if (right == kVecZero) return FromToRotation(kVecForward, f);
  return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(f, right), f)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  if (a == kVecZero || b == kVecZero) return kQuatIdentity;
  const float d = glm::dot(a, b);
  if (d < -0.999999f) {
    // Opposite directions: any perpendicular axis works; prefer the one nearest up so a
    // level direction turns about the vertical.
    Vec3 axis = Normalized(kVecUp - a * glm::dot(kVecUp, a));
    if (axis == kVecZero) axis = Normalized(kVecRight - a * glm::dot(kVecRight, a));
    return Quat(0.0f, axis.x, axis.y, axis.z);
  }
  const float s = std::sqrt((1.0f + d) * 2.0f);
  const Vec3 c = glm::cross(a, b) / s;
  return glm::normalize(Quat(s * 0.5f, c.x, c.y, c.z));
}

float QuatAngle(Quat a, Quat b) {
  const Quat d = glm::conjugate(glm::normalize(a)) * glm::normalize(b);
  const float vec = glm::length(Vec3(d.x, d.y, d.z));
  return 2.0f * std::atan2(vec, std::fabs(d.w)) * Mathf::kRad2Deg;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = QuatAngle(from, to);
  if (angle <= 0.0f) return glm::normalize(to);
  return Slerp(from, to, std::max(0.0f, maxDegrees) / angle);
}

Quat Slerp(Quat a, Quat b, float t) {
  // glm's slerp flips one end when needed, so it takes the short arc.
  return glm::normalize(glm::slerp(glm::normalize(a), glm::normalize(b), Mathf::Clamp01(t)));
}

Mat4 TRS(Vec3 pos, Quat rot, Vec3 scale) {
  return glm::translate(Mat4(1.0f), pos) * glm::mat4_cast(glm::normalize(rot)) * glm::scale(Mat4(1.0f), scale);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) { return MoveTowardsImpl(current, target, maxDelta); }

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta) { return MoveTowardsImpl(current, target, maxDelta); }

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt, float maxSpeed) {
  return SmoothDampImpl(current, target, velocity, smoothTime, dt, maxSpeed);
}

// atan2 of |cross| and dot stays accurate for nearly parallel vectors, unlike acos of the dot.
float Angle(Vec3 from, Vec3 to) {
  return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * Mathf::kRad2Deg;
}

float Angle(Vec2 from, Vec2 to) {
  const float cross = from.x * to.y - from.y * to.x;
  return std::atan2(std::fabs(cross), glm::dot(from, to)) * Mathf::kRad2Deg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return Angle(from, to) * Mathf::Sign(glm::dot(axis, glm::cross(from, to)));
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

Vec3 Project(Vec3 v, Vec3 onNormal) {
  const float sqr = glm::dot(onNormal, onNormal);
  if (sqr < kMinSqrLength) return kVecZero;
  return onNormal * (glm::dot(v, onNormal) / sqr);
}

Vec3 ClampMagnitude(Vec3 v, float maxLength) { return ClampStep(v, std::max(0.0f, maxLength)); }

Vec3 SlerpVec(Vec3 a, Vec3 b, float t) {
  t = Mathf::Clamp01(t);
  const float lenA = glm::length(a);
  const float lenB = glm::length(b);
  if (lenA * lenA < kMinSqrLength || lenB * lenB < kMinSqrLength) return LerpVec(a, b, t);
  const Quat turn = Slerp(kQuatIdentity, FromToRotation(a, b), t);
  return (turn * (a / lenA)) * Mathf::LerpUnclamped(lenA, lenB, t);
}

Vec3 Normalized(Vec3 v) {
  const float sqr = glm::dot(v, v);
  return sqr < kMinSqrLength ? kVecZero : v / std::sqrt(sqr);
}

Vec2 Normalized(Vec2 v) {
  const float sqr = glm::dot(v, v);
  return sqr < kMinSqrLength ? Vec2(0.0f) : v / std::sqrt(sqr);
}

}  // namespace engine
