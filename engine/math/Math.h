#pragma once
// Vector, quaternion and scalar math on top of glm.
//
// Conventions: y up, +z forward, +x right. A positive turn about +y takes +z towards +x, a positive
// turn about +x takes +z towards -y (looking down). Euler angles are in degrees and applied z, then
// x, then y (q = qy * qx * qz); they read back with every component in [0, 360).
// Nothing here returns NaN for zero-length input: degenerate directions give zero vectors, identity
// rotations or zero angles as each function says.

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <limits>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kVecZero{0.0f, 0.0f, 0.0f};
inline constexpr Vec3 kVecOne{1.0f, 1.0f, 1.0f};
inline constexpr Vec3 kVecUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kVecDown{0.0f, -1.0f, 0.0f};
inline constexpr Vec3 kVecLeft{-1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kVecRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kVecForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kVecBack{0.0f, 0.0f, -1.0f};
inline constexpr Quat kQuatIdentity{1.0f, 0.0f, 0.0f, 0.0f};

// Scalar helpers with the engine's rounding and angle rules; every function is total (no NaN from
// zero lengths or ranges, no undefined integer conversions).
struct Mathf {
  Mathf() = delete;

  static constexpr float kPI = 3.14159265358979323846f;
  static constexpr float kDeg2Rad = kPI / 180.0f;
  static constexpr float kRad2Deg = 180.0f / kPI;
  // The smallest positive float: `x > kEpsilon` reads "x is positive".
  static constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static constexpr float Clamp(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }
  static constexpr int Clamp(int v, int min, int max) { return v < min ? min : (v > max ? max : v); }
  static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
  // Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
  static float InverseLerp(float a, float b, float v);
  // Steps current towards target by at most maxDelta and never past it.
  static float MoveTowards(float current, float target, float maxDelta);
  // Critically damped approach to target taking about smoothTime seconds; speed is capped at
  // maxSpeed and the result never passes target. velocity is the caller's state between calls.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                          float maxSpeed = kInfinity);
  // Equal within a relative tolerance of 1e-6 (or a few denormals near zero).
  static bool Approximately(float a, float b);
  // t wrapped into [0, length); 0 when length <= 0.
  static float Repeat(float t, float length);
  // t bouncing between 0 and length.
  static float PingPong(float t, float length);
  // Shortest signed difference target - current in degrees, in (-180, 180].
  static float DeltaAngle(float current, float target);
  // Lerp between angles in degrees along the shortest way (clamped t).
  static float LerpAngle(float a, float b, float t);
  // MoveTowards for angles in degrees along the shortest way.
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
  // Nearest integer, halves to the even neighbour. Conversions saturate at the int range; NaN gives 0.
  static int RoundToInt(float f);
  static int FloorToInt(float f);
  static int CeilToInt(float f);
};

// Rotations.
Quat EulerToQuat(Vec3 degrees);
// Each component in [0, 360). At gimbal lock (x = ±90) the z angle reads 0 and y carries the turn.
Vec3 QuatToEuler(Quat q);
// Identity for a zero axis.
Quat AngleAxis(float degrees, Vec3 axis);
// The rotation that turns +z to forward and +y as close to up as possible. Zero forward gives
// identity; forward parallel to up gives the shortest turn from +z.
Quat LookRotation(Vec3 forward, Vec3 up = kVecUp);
// Shortest rotation turning from's direction into to's. A half turn of a direction goes about the
// axis closest to up; zero vectors give identity.
Quat FromToRotation(Vec3 from, Vec3 to);
// Angle between two rotations in degrees, 0..180.
float QuatAngle(Quat a, Quat b);
// Turns from towards to by at most maxDegrees (negative counts as 0), never past to.
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
// Spherical interpolation along the shortest arc, t clamped to [0, 1].
Quat Slerp(Quat a, Quat b, float t);
// Translation * rotation * scale.
Mat4 TRS(Vec3 pos, Quat rot, Vec3 scale);

// Vectors.
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt,
                float maxSpeed = Mathf::kInfinity);
inline float Distance(Vec3 a, Vec3 b) { return glm::length(b - a); }
inline float Distance(Vec2 a, Vec2 b) { return glm::length(b - a); }
// Unsigned angle in degrees, 0..180; 0 when either vector is zero.
float Angle(Vec3 from, Vec3 to);
float Angle(Vec2 from, Vec2 to);
// Angle from -> to in degrees, negative when the turn is clockwise looking down axis.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
// v without its component along normal; v itself for a zero normal.
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
// v's component along onNormal; zero for a zero onNormal.
Vec3 Project(Vec3 v, Vec3 onNormal);
// v shortened to at most maxLength (negative counts as 0).
Vec3 ClampMagnitude(Vec3 v, float maxLength);
// Direction turns along the arc, length blends linearly; t clamped to [0, 1].
Vec3 SlerpVec(Vec3 a, Vec3 b, float t);
inline Vec3 LerpVec(Vec3 a, Vec3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
inline Vec2 LerpVec(Vec2 a, Vec2 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
// Unit vector, or zero for (near) zero input.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);

}  // namespace engine
