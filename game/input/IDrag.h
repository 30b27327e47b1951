#pragma once
// IDrag: told when a press starts a drag on the object, when it ends, and every tick between
// (CameraDragBehaviour).

class IDrag {
public:
  virtual ~IDrag() = default;
  virtual void OnDragDown() = 0;
  virtual void OnDragUp() = 0;
  virtual void OnDrag() = 0;
};
