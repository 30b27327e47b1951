#pragma once
// The pointer handler interfaces the event system calls. Components implement them; the event
// system finds the handler of a hit object by walking up from it to the first object with an
// active, enabled component implementing the interface, and then calls every such component there.

#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerDownHandler {
public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
  virtual ~IPointerUpHandler() = default;
  // Sent to the object that received the press, wherever the pointer is released.
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
  virtual ~IPointerClickHandler() = default;
  // Sent when the pointer is released over the object that received the press.
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
