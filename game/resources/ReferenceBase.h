#pragma once
// ReferenceBase: base of the in-memory objects kept by ReferencePool; tracks whether it is out.

#include "game/resources/IPool.h"

namespace ORLEQ::Manager {

class ReferenceBase : public IPool {
public:
  // True while handed out.
  bool active() const { return active_; }

  void Wake() override { active_ = true; }
  void Recycle() override { active_ = false; }

private:
  bool active_ = false;
};

}  // namespace ORLEQ::Manager
