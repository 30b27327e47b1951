#pragma once
// Trap: a level item that knocks pixel cubes out of the player's container when driven into, then
// stays disarmed until the level starts again. The cubes it throws go back to the cube pool 3 s
// later, or at the next level start if that comes first.
//
// With TrapTrigger children only they detect the player; otherwise the trap's own trigger does.

#include <vector>

#include "engine/core/Object.h"
#include "game/gameplay/LevelItemBase.h"

class PixelPiece;

class Trap : public LevelItemBase {
public:
  bool triggerByChildren = false;
  // Cubes knocked out and not yet returned to the pool.
  std::vector<engine::Ref<PixelPiece>> recyclePixels;

  void ResetState() override;
  void BreakContainerPixels();
  void OnTriggerEnter(engine::Collider* other) override;

  // How many of n carried pixels one touch knocks out: 1 … n div 2 − 1 from the engine's random
  // source; 1 when that range is empty (fewer than 4 pixels); 0 without pixels.
  static int BreakCount(int pixels);

protected:
  void Awake() override;

private:
  // Returns `pieces` to the pool, those of them still waiting, and forgets them.
  void ReturnPieces(const std::vector<engine::Ref<PixelPiece>>& pieces);
};
