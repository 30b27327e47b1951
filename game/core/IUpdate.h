#pragma once
// IUpdate: the tick the update dispatcher calls, once per pass of each list the object is in.

class IUpdate {
public:
  virtual ~IUpdate() = default;
  virtual void GameUpdate() = 0;
};
