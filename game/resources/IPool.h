#pragma once
// IPool: told when a pooled object leaves its pool and when it comes back.

class IPool {
public:
  virtual ~IPool() = default;
  // The object is being handed out.
  virtual void Wake() = 0;
  // The object is being returned.
  virtual void Recycle() = 0;
};
