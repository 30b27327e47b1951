#pragma once
// Comparisons shared by the math tests.

#include "engine/math/Math.h"

#include <gtest/gtest.h>

namespace engine::test {

inline testing::AssertionResult VecNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  if (glm::length(actual - expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                     << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Same rotation (q and -q are one rotation), within tolerance degrees.
inline testing::AssertionResult SameRotation(Quat actual, Quat expected, float degrees = 0.01f) {
  const float angle = QuatAngle(actual, expected);
  if (angle <= degrees) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

// Euler angles equal modulo 360, within tolerance degrees per component.
inline testing::AssertionResult EulerNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(Mathf::DeltaAngle(actual[i], expected[i])) > tolerance) {
      return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace engine::test
