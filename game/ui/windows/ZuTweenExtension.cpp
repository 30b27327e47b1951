/*
 * Starts a tween on an object by finding or adding its driver component, and returns the driver so
 * that the caller can attach a completion action.
 */
#include "game/ui/windows/ZuTweenExtension.h"

#include "engine/core/GameObject.h"

namespace {
// Reusing the driver keeps one tween of a kind per object; a null transform gives a null driver.
template <class Driver> Driver* DriverOf(engine::Transform* transform) {
  if (!transform) return nullptr;
  engine::GameObject* go = transform->gameObject();
  Driver* driver = go->GetComponent<Driver>();
  return driver ? driver : go->AddComponent<Driver>();
}
}  // namespace

ZuTweenScaleDriver* ZuTweenExtension::ZuTweenDoScale(engine::Transform* originTrans, engine::Vec3 target,
                                                     float duration) {
  ZuTweenScaleDriver* driver = DriverOf<ZuTweenScaleDriver>(originTrans);
  if (!driver) return nullptr;
  driver->DoScale(target, duration);
  // A reused driver may still hold the action of an earlier tween, so callers set theirs after
  // this call returns.
  driver->ClearCompleteAction();
  return driver;
}

ZuTweenColorDriver* ZuTweenExtension::ZuTweenDoFade(engine::Transform* originTrans, float target, float duration) {
  ZuTweenColorDriver* driver = DriverOf<ZuTweenColorDriver>(originTrans);
  if (!driver) return nullptr;
  driver->DoFade(target, duration);
  driver->ClearCompleteAction();
  return driver;
}
