/*
 * Turns each public tween call into a driver, which holds the goal and the way to reach it, and
 * hands that driver to the current TweenEngine. Most calls are thin wrappers that fix a name for
 * error lines and a world or local flag, then go through a file-local helper. Every path that
 * starts a tween ends in Launch, so the checks on target, runtime and duration live in one place.
 * Failed checks give back an empty Tween instead of throwing.
 */
#include "engine/tween/Tweens.h"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/tween/TweenDrivers.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Starts a tween after checking what every kind needs; `target` may be nullptr only for a tween
// that has none (`needsTarget` false).
Tween Launch(std::string_view what, Object* target, bool needsTarget, float duration,
             std::unique_ptr<TweenDriver> driver) {
  // Checked before the runtime, so a call that lacks both reports the missing target. On either
  // early return the unique_ptr destroys the unused driver.
  if (needsTarget && !target) {
    Log::Error(fmt::format("Tweens.{}: no target to tween", what));
    return {};
  }
  TweenEngine* engine = TweenEngine::Current();
  if (!engine) {
    Log::Error(fmt::format("Tweens.{}: no runtime is running", what));
    return {};
  }
  // Written as a negated comparison so that NaN is caught along with negative values: NaN >= 0 is
  // false, while a plain `duration < 0` test would let NaN through.
  if (!(duration >= 0.0f)) {
    Log::Error(fmt::format("Tweens.{}: duration {} is not a length of time; using 0", what, duration));
    duration = 0.0f;
  }
  return engine->Start(target, duration, std::move(driver));
}

// Builds a tween from a getter and a setter on the target. The two callback parameters are
// non-deduced, so callers can pass plain lambdas that convert to the driver's callback types.
template <class Target, class Value> Tween Property(std::string_view what, Target* target, Value to, float duration,
                                                    typename PropertyDriver<Target, Value>::Getter get,
                                                    typename PropertyDriver<Target, Value>::Setter set) {
  return Launch(what, target, true, duration,
                std::make_unique<PropertyDriver<Target, Value>>(std::move(get), std::move(set), to));
}

Tween MovePosition(std::string_view what, Transform* target, Vec3 to, float duration, bool local) {
  // The flag is captured by value because the callbacks run from the driver, after this call has
  // returned.
  return Property<Transform, Vec3>(
      what, target, to, duration, [local](const Transform& t) { return local ? t.localPosition() : t.position(); },
      [local](Transform& t, Vec3 p) { local ? t.SetLocalPosition(p) : t.SetPosition(p); });
}

// `axis` indexes the vector: 0 is x, 1 is y, 2 is z. Callers must stay in that range, as nothing
// here checks it.
Tween MoveAxis(std::string_view what, Transform* target, int axis, float to, float duration, bool local) {
  return Property<Transform, float>(
      what, target, to, duration,
      [axis, local](const Transform& t) { return (local ? t.localPosition() : t.position())[axis]; },
      [axis, local](Transform& t, float v) {
        // The whole position is read again at every write, so only one component changes and
        // tweens on other axes can run alongside. With axis 0 and v = 5, a current position of (3,
        // 7, 1) becomes (5, 7, 1). Writing back a position captured at the start would undo the
        // other tweens' movement.
        Vec3 p = local ? t.localPosition() : t.position();
        p[axis] = v;
        local ? t.SetLocalPosition(p) : t.SetPosition(p);
      });
}

Tween RotateTo(std::string_view what, Transform* target, Quat to, float duration, bool local) {
  return Property<Transform, Quat>(
      what, target, to, duration, [local](const Transform& t) { return local ? t.localRotation() : t.rotation(); },
      [local](Transform& t, Quat q) { local ? t.SetLocalRotation(q) : t.SetRotation(q); });
}

// Skips Property because a jump adds arcs to the straight path; the driver gets the space flag
// itself instead of a getter and setter.
Tween JumpTo(std::string_view what, Transform* target, Vec3 to, float height, int jumps, float duration, bool local) {
  return Launch(what, target, true, duration, std::make_unique<JumpDriver>(to, height, jumps, local));
}

// Starts a tween that feeds a callback. The step's owner decides the target: no owner means none,
// a live owner becomes the target, and a destroyed owner means nothing starts.
template <class Value> Tween Blend(Value from, Value to, float duration, Callback<void(Value)> step) {
  if (!step) {
    Log::Error("Tweens.To: no step callback to hand the values to");
    return {};
  }
  // A step whose owner is gone already has nothing to hand the values to.
  Object* owner = nullptr;
  // The owner has to be read here, before the step is moved into the driver below.
  if (const OwnerToken token = step.owner(); token.HasOwner()) {
    owner = ObjectTable::Resolve({token.index, token.generation});
    // Returns without an error line, since a vanished owner is a normal ending. Going on with
    // nullptr would start a tween without a target, one no longer tied to the owner's lifetime.
    if (!owner) return {};
  }
  return Launch("To", owner, false, duration, std::make_unique<ValueDriver<Value>>(from, to, std::move(step)));
}

}  // namespace

Tween Tweens::Move(Transform* target, Vec3 to, float duration) {
  return MovePosition("Move", target, to, duration, false);
}
Tween Tweens::MoveX(Transform* target, float to, float duration) {
  return MoveAxis("MoveX", target, 0, to, duration, false);
}
Tween Tweens::MoveY(Transform* target, float to, float duration) {
  return MoveAxis("MoveY", target, 1, to, duration, false);
}
Tween Tweens::MoveZ(Transform* target, float to, float duration) {
  return MoveAxis("MoveZ", target, 2, to, duration, false);
}
Tween Tweens::LocalMove(Transform* target, Vec3 to, float duration) {
  return MovePosition("LocalMove", target, to, duration, true);
}
Tween Tweens::LocalMoveX(Transform* target, float to, float duration) {
  return MoveAxis("LocalMoveX", target, 0, to, duration, true);
}
Tween Tweens::LocalMoveY(Transform* target, float to, float duration) {
  return MoveAxis("LocalMoveY", target, 1, to, duration, true);
}
Tween Tweens::LocalMoveZ(Transform* target, float to, float duration) {
  return MoveAxis("LocalMoveZ", target, 2, to, duration, true);
}

// The angles become a quaternion before the tween starts, so whole turns are lost: a goal of 370
// degrees about one axis is the same orientation as 10, and from 0 the target turns only 10
// degrees.
Tween Tweens::Rotate(Transform* target, Vec3 eulerDegrees, float duration) {
  return RotateTo("Rotate", target, EulerToQuat(eulerDegrees), duration, false);
}
Tween Tweens::LocalRotate(Transform* target, Vec3 eulerDegrees, float duration) {
  return RotateTo("LocalRotate", target, EulerToQuat(eulerDegrees), duration, true);
}
Tween Tweens::RotateQuaternion(Transform* target, Quat to, float duration) {
  return RotateTo("RotateQuaternion", target, to, duration, false);
}
Tween Tweens::LocalRotateQuaternion(Transform* target, Quat to, float duration) {
  return RotateTo("LocalRotateQuaternion", target, to, duration, true);
}

Tween Tweens::Scale(Transform* target, Vec3 to, float duration) {
  return Property<Transform, Vec3>(
      "Scale", target, to, duration, [](const Transform& t) { return t.localScale(); },
      [](Transform& t, Vec3 s) { t.SetLocalScale(s); });
}

// The driver is given the duration as well as Launch, because the number of swings depends on it:
// `vibrato` counts swings per second.
Tween Tweens::PunchScale(Transform* target, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Launch("PunchScale", target, true, duration,
                std::make_unique<PunchDriver>(punch, duration, vibrato, elasticity));
}

Tween Tweens::Jump(Transform* target, Vec3 to, float height, int jumps, float duration) {
  return JumpTo("Jump", target, to, height, jumps, duration, false);
}
Tween Tweens::LocalJump(Transform* target, Vec3 to, float height, int jumps, float duration) {
  return JumpTo("LocalJump", target, to, height, jumps, duration, true);
}

// Goes through the overload by name, so the main colour gets the same HasColor check. The type is
// spelled engine::Color because inside Tweens plain `Color` means these functions.
Tween Tweens::Color(Material* target, engine::Color to, float duration) {
  return Color(target, Material::kMainColor, to, duration);
}

Tween Tweens::Color(Material* target, std::string_view property, engine::Color to, float duration) {
  // A null target passes this test on purpose: Launch reports it further down, and the material
  // must not be asked for anything before then.
  if (target && !target->HasColor(property)) {
    Log::Error(fmt::format("Tweens.Color: material \"{}\" has no colour \"{}\"", target->name(), property));
    return {};
  }
  // By id: a captured name would put both callbacks on the heap, for every colour tween.
  const int id = Shader::PropertyToID(property);
  return Property<Material, engine::Color>(
      "Color", target, to, duration, [id](const Material& m) { return m.GetColor(id); },
      [id](Material& m, engine::Color c) { m.SetColor(id, c); });
}

// Translates the id to its name and calls the overload by name, which checks that the material has
// the colour and turns the name back into an id for the callbacks.
Tween Tweens::Color(Material* target, int propertyId, engine::Color to, float duration) {
  const std::string& property = Shader::PropertyName(propertyId);
  if (property.empty()) {
    Log::Error(fmt::format("Tweens.Color: no material property has the id {}", propertyId));
    return {};
  }
  return Color(target, property, to, duration);
}

Tween Tweens::Color(Graphic* target, engine::Color to, float duration) {
  return Property<Graphic, engine::Color>(
      "Color", target, to, duration, [](const Graphic& g) { return g.color(); },
      [](Graphic& g, engine::Color c) { g.SetColor(c); });
}

// Shares the graphic's colour with the Color tween, which writes all four channels; run together
// on one graphic, both write the alpha and the later write of a step wins.
Tween Tweens::Fade(Graphic* target, float alpha, float duration) {
  return Property<Graphic, float>(
      "Fade", target, alpha, duration, [](const Graphic& g) { return g.color().a; },
      [](Graphic& g, float a) {
        // Reads the current colour at each write, so changes made to red, green or blue during the
        // fade survive. Colour (1, 0.5, 0, 1) with a = 0.25 becomes (1, 0.5, 0, 0.25).
        engine::Color c = g.color();
        c.a = a;
        g.SetColor(c);
      });
}

// Every write goes through SetAlpha, which clamps, so a goal of 1.5 leaves the group at 1.
Tween Tweens::Fade(CanvasGroup* target, float alpha, float duration) {
  return Property<CanvasGroup, float>(
      "Fade", target, alpha, duration, [](const CanvasGroup& g) { return g.alpha(); },
      [](CanvasGroup& g, float a) { g.SetAlpha(a); });
}

// The argument types pick Blend's value type, so this overload and the integer one share all owner
// handling.
Tween Tweens::To(float from, float to, float duration, Callback<void(float)> step) {
  return Blend(from, to, duration, std::move(step));
}
Tween Tweens::To(int from, int to, float duration, Callback<void(int)> step) {
  return Blend(from, to, duration, std::move(step));
}

}  // namespace engine
