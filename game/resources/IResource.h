#pragma once
// IResource: a start-up preparation that ResourceCollection runs as a frame-stepped task, group by
// group. Implemented by scene components; the collection keeps checked references to them.

#include "game/core/Routine.h"

class IResource {
public:
  virtual ~IResource() = default;
  // The loading group; lower groups load first.
  virtual int order() const = 0;
  // The preparation, started once by the collection.
  virtual ORLEQ::Coroutine::Routine Load() = 0;
};
