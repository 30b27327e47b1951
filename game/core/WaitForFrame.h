#pragma once
// WaitForFrame: a wait of a number of passes. Used up once it ends.

#include "game/core/IWait.h"

namespace ORLEQ::Coroutine {

class WaitForFrame : public IWait {
public:
  explicit WaitForFrame(int frame) : waitFrame(frame) {}
  bool Tick() override;

private:
  int waitFrame;
};

}  // namespace ORLEQ::Coroutine
