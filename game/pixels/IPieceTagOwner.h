#pragma once
// IPieceTagOwner: what owns the vehicle's part models (the player) — finds them by tag and shows
// or hides them. PlayerTempPixelBehaviour finds it among its parents.

#include "game/pixels/PixelPieceTag.h"

class PieceTag;

class IPieceTagOwner {
public:
  virtual ~IPieceTagOwner() = default;
  // The part model tagged `tag`; none when there is no such part.
  virtual PieceTag* GetTag(PixelPieceTag tag) = 0;
  // Activates or deactivates the part model `tag`, or every part model for PixelPieceTag::None.
  virtual void ActiveTag(bool active, PixelPieceTag tag) = 0;
};
