#pragma once
// Tweens: the ways to start a tween. Each returns the tween's handle (Tween.h), empty when the
// tween could not start.
//
// Every tween reads its start values when it starts (its first step, after any delay), blends with
// the OutQuad ease unless told otherwise, writes its end values exactly when it ends, and ends
// silently if its target is destroyed first. A missing target, callback or runtime is reported as
// an error line and starts nothing; a negative duration is reported and counts as 0 (the tween
// ends at its first step).

#include <string_view>

#include "engine/base/Delegate.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Material;
class Transform;

struct Tweens {
  Tweens() = delete;

  // Position, in world space or in the parent's space; the axis forms leave the other two axes free.
  static Tween Move(Transform* target, Vec3 to, float duration);
  static Tween MoveX(Transform* target, float to, float duration);
  static Tween MoveY(Transform* target, float to, float duration);
  static Tween MoveZ(Transform* target, float to, float duration);
  static Tween LocalMove(Transform* target, Vec3 to, float duration);
  static Tween LocalMoveX(Transform* target, float to, float duration);
  static Tween LocalMoveY(Transform* target, float to, float duration);
  static Tween LocalMoveZ(Transform* target, float to, float duration);

  // Rotation along the shortest arc to Euler angles (degrees) or to a quaternion.
  static Tween Rotate(Transform* target, Vec3 eulerDegrees, float duration);
  static Tween LocalRotate(Transform* target, Vec3 eulerDegrees, float duration);
  static Tween RotateQuaternion(Transform* target, Quat to, float duration);
  static Tween LocalRotateQuaternion(Transform* target, Quat to, float duration);

  // Local scale.
  static Tween Scale(Transform* target, Vec3 to, float duration);
  // Local scale swung about where it is by `punch`, back to exactly where it was: `vibrato` swings
  // per second (at least one), swings back past the start scaled by `elasticity` (0..1). The ease
  // does not shape a punch.
  static Tween PunchScale(Transform* target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

  // Hops to `to` in `jumps` arcs (at least one) rising `height` above the straight path, landing
  // exactly on `to`; the ease shapes the travel along the path.
  static Tween Jump(Transform* target, Vec3 to, float height, int jumps, float duration);
  static Tween LocalJump(Transform* target, Vec3 to, float height, int jumps, float duration);

  // A material's main colour ("_Color") or its colour `property`. A material without that colour
  // is reported and left unchanged.
  static Tween Color(Material* target, engine::Color to, float duration);
  static Tween Color(Material* target, std::string_view property, engine::Color to, float duration);
  // The same by property id (Shader::PropertyToID); an id no name was given is reported.
  static Tween Color(Material* target, int propertyId, engine::Color to, float duration);
  // A graphic's (image's, text's) colour, or its alpha only.
  static Tween Color(Graphic* target, engine::Color to, float duration);
  static Tween Fade(Graphic* target, float alpha, float duration);
  static Tween Fade(CanvasGroup* target, float alpha, float duration);

  // A number blended from `from` to `to`, handed to `step` at every step (the last one hands `to`).
  // Integers are rounded to the nearest, halves to even. These tweens have no target, unless the
  // step has an owner (`{this, [this](int v) { ... }}`): then the owner is the target, and the
  // tween ends silently once it is destroyed.
  static Tween To(float from, float to, float duration, Callback<void(float)> step);
  static Tween To(int from, int to, float duration, Callback<void(int)> step);
};

}  // namespace engine
