#pragma once
// IGuide: implemented by a tutorial target that decides itself when its step may start and when it
// is finished. Implemented by components; the guide finds it on the step's target object.

class IGuide {
public:
  virtual ~IGuide() = default;
  // True when the step may be presented.
  virtual bool UnlockCondition() = 0;
  // True when the step is finished.
  virtual bool FinishCondition() = 0;
};
