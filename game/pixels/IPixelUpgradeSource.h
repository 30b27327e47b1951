#pragma once
// IPixelUpgradeSource: what the pixel-upgrade window offers the paving preview. The window
// ("PixelUpgradePanel") calls a registered callback at once and after every payment, with
// (current upgrade level - 1, share of the next level's price paid).

#include "engine/base/Delegate.h"
#include "game/economy/UpgradeType.h"

class IPixelUpgradeSource {
public:
  using PixelUpdateAction = engine::Delegate<void(int, float)>;

  virtual ~IPixelUpgradeSource() = default;
  virtual void RegistOnPixelUpdate(UpgradeType type, PixelUpdateAction::CallbackType action) = 0;
};
