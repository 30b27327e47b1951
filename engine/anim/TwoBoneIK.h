#pragma once
// The limb and head solvers of the animator's inverse kinematics pass.

#include "engine/math/Math.h"

namespace engine {

class Transform;

// Bends `middle` and turns `upper` so that `end` reaches `target`, blended by `weight` (0 leaves
// the limb alone). A target out of reach straightens the limb towards it; one closer than the
// limb can fold is approached as far as it folds. The bend keeps the limb's current plane; a
// straight limb bends about `upper`'s right axis.
void SolveTwoBoneIK(Transform& upper, Transform& middle, Transform& end, Vec3 target, float weight);

// Turns `bone` so that its forward points at `point`, blended by `weight`.
void LookAtPoint(Transform& bone, Vec3 point, float weight);

}  // namespace engine
