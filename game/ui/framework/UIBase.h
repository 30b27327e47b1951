#pragma once
// UIBase: the root of every window — a plain object, not a scene component. The registry and
// Show/Hide call these hooks; none of them is an engine notification.

#include <string>

#include "engine/core/Object.h"

namespace ORLEQ::UIFramework {

class UIBase : public engine::NamedObject {
public:
  ~UIBase() override = default;

  virtual void Awake() {}
  virtual void OnEnter() {}
  virtual void OnResume() {}
  virtual void OnPause() {}
  virtual void OnExit() {}

  // The window's full class name, as registered.
  std::string ToString() const;

protected:
  UIBase() = default;
};

}  // namespace ORLEQ::UIFramework
