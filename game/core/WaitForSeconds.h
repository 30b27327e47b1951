#pragma once
// WaitForSeconds: a wait of counted seconds (0.02 per pass). It re-arms itself when it ends, so a
// task can hand back the same object for every pause.

#include "game/core/IWait.h"

namespace ORLEQ::Coroutine {

class WaitForSeconds : public IWait {
public:
  explicit WaitForSeconds(float time) : waitTime(time), saveTime(time) {}
  bool Tick() override;

private:
  float waitTime;
  float saveTime;
};

}  // namespace ORLEQ::Coroutine
