#include "engine/anim/TwoBoneIK.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {
namespace {

constexpr float kEpsilon = 1e-5f;

float AngleBetween(Vec3 a, Vec3 b) {
  const float la = glm::length(a), lb = glm::length(b);
  if (la < kEpsilon || lb < kEpsilon) return 0.0f;
  return std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f));
}

}  // namespace

void SolveTwoBoneIK(Transform& upper, Transform& middle, Transform& end, Vec3 target, float weight) {
  weight = std::clamp(weight, 0.0f, 1.0f);
  if (weight <= 0.0f) return;
  const Vec3 a = upper.position(), b = middle.position(), c = end.position();
  target = c + (target - c) * weight;
  const float lab = glm::length(b - a), lbc = glm::length(c - b);
  if (lab < kEpsilon || lbc < kEpsilon) return;
  // The distance the limb must span, kept where a triangle exists.
  const float lat = std::clamp(glm::length(target - a), std::abs(lab - lbc) + kEpsilon, lab + lbc - kEpsilon);

  // 1. Bend at the middle joint until the limb spans `lat`.
  Vec3 axis = glm::cross(a - b, c - b);
  if (glm::length(axis) < kEpsilon) axis = upper.rotation() * kVecRight;
  axis = glm::normalize(axis);
  const float current = AngleBetween(a - b, c - b);
  const float wanted = std::acos(std::clamp((lab * lab + lbc * lbc - lat * lat) / (2.0f * lab * lbc), -1.0f, 1.0f));
  middle.SetRotation(glm::angleAxis(wanted - current, axis) * middle.rotation());

  // 2. Swing the whole limb about its root so that the end points at the target.
  const Vec3 toEnd = end.position() - a, toTarget = target - a;
  if (glm::length(toEnd) < kEpsilon || glm::length(toTarget) < kEpsilon) return;
  upper.SetRotation(FromToRotation(toEnd, toTarget) * upper.rotation());
}

void LookAtPoint(Transform& bone, Vec3 point, float weight) {
  weight = std::clamp(weight, 0.0f, 1.0f);
  const Vec3 to = point - bone.position();
  if (weight <= 0.0f || glm::length(to) < kEpsilon) return;
  const Quat turn = FromToRotation(bone.forward(), to);
  bone.SetRotation(glm::slerp(kQuatIdentity, turn, weight) * bone.rotation());
}

}  // namespace engine
