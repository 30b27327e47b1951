#include "game/economy/UpgradeBase.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/ClassRegistry.h"
#include "game/core/Extend.h"
#include "game/core/PlayerPrefsHelp.h"
#include "game/economy/MoneyManager.h"

void UpgradeBase::Load() {
  id_ = std::string(engine::RegisteredName(*this));
  // A stored level outside the record's range (an edited or damaged settings file) would give
  // negative costs or levels past the last model; it is read as the nearest level and reported.
  // The stored value stays as it is until the next purchase.
  const int stored = PlayerPrefsHelp::GetInt(id_, 1);
  level_ = std::clamp(stored, 1, maxLevel());
  if (level_ != stored)
    Extend::Error(fmt::format("{0}: the stored level {1} is outside 1..{2}; playing at level {3}", id_, stored,
                              maxLevel(), level_));
  value_ = CalculateValue();
  cost_ = CalculateCost();
}

void UpgradeBase::Upgrade() {
  if (level_ >= maxLevel()) return;
  ++level_;
  PlayerPrefsHelp::Save(id_, level_);
  const int oldCost = cost_;
  value_ = CalculateValue();
  cost_ = CalculateCost();
  MoneyManager::Instance().Earn(-oldCost);
  if (!onUpgradeCallback.Empty()) onUpgradeCallback(*this);
}

void UpgradeBase::RegistOnUpgradeCallback(UpgradeCallback::CallbackType callback) {
  if (!callback) return;
  callback(*this);
  onUpgradeCallback += std::move(callback);
}

void UpgradeBase::RemoveOnUpgradeCallback(const UpgradeCallback::CallbackType& callback) {
  onUpgradeCallback -= callback;
}
