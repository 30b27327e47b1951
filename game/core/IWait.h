#pragma once
// IWait: a wait object of the task engine. A task that hands one back stays parked until Tick(),
// called once per pass, reports the wait over.

namespace ORLEQ::Coroutine {

class IWait {
public:
  virtual ~IWait() = default;
  // True when the wait is over.
  virtual bool Tick() = 0;
};

}  // namespace ORLEQ::Coroutine
