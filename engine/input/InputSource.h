#pragma once
// InputSource: where a frame's raw input events come from (a platform window, a script, nothing).

#include "engine/input/InputEvent.h"

namespace engine {

class InputSource {
public:
  virtual ~InputSource() = default;
  // Appends the events of `frame`, in order, to `out`. Called once per frame, frames ascending.
  virtual void Poll(int frame, InputEvents& out) = 0;
};

// A source that never delivers anything: a run with no player.
class NoInput final : public InputSource {
public:
  void Poll(int, InputEvents&) override {}
};

}  // namespace engine
