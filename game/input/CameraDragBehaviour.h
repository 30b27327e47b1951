#pragma once
// CameraDragBehaviour: a press on a drag handler starts dragging it; it is told every tick until
// the next release.

#include "engine/core/Object.h"
#include "game/input/CameraBehaviour.h"
#include "game/input/IDrag.h"

class CameraDragBehaviour : public CameraBehaviour {
public:
  IDrag* CurrentDrag() const { return dragObject.get(); }
  void GameUpdate() override;

private:
  engine::Ref<IDrag> dragObject;
};
