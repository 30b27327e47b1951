#pragma once
// Time: the task engine's clock. Every pass counts as one fixed slice, whatever the frame took.

namespace ORLEQ::Coroutine {

class Time {
public:
  static constexpr float deltaTime = 0.02f;
  static constexpr int deltaMilTime = 20;
};

}  // namespace ORLEQ::Coroutine
