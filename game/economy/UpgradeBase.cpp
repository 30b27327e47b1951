#include "game/economy/UpgradeBase.h"

#include "engine/core/ClassRegistry.h"
#include "game/core/PlayerPrefsHelp.h"
#include "game/economy/MoneyManager.h"

void UpgradeBase::Load() {
  id_ = std::string(engine::RegisteredName(*this));
  level_ = PlayerPrefsHelp::GetInt(id_, 1);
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
