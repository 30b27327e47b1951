#pragma once
// TweenDriver: what one tween animates — it reads its start values and writes the values for a
// point in time.
//
// The engine resolves the tween's target before every call, so `target` is live (or nullptr for a
// tween without a target). Begin runs once, when the tween starts (after its delay). Apply gets
// the normalised time t in [0, 1] and the eased progress; t == 1 is the end, where drivers write
// their end values exactly. Drivers may run game code (step callbacks), which may kill or complete
// their own tween: the engine keeps the driver alive until the tween's slot is released.

#include "engine/base/BlockPool.h"

namespace engine {

class Object;

// Pooled: a driver is made for every tween started, many a frame.
class TweenDriver : public Pooled {
public:
  virtual ~TweenDriver() = default;
  virtual void Begin(Object* target) = 0;
  virtual void Apply(Object* target, float t, float eased) = 0;
};

}  // namespace engine
