#pragma once
// UpgradeManager: one record per upgrade type, found by the type's name among the registered record
// classes. Money upgrades get their buttons in the upgrade window once the windows exist.

#include <map>
#include <memory>

#include "game/core/Singleton.h"
#include "game/economy/UpgradeBase.h"
#include "game/economy/UpgradeType.h"

class UpgradeManager : public ORLEQ::Manager::Singleton<UpgradeManager> {
public:
  // The record of `type`; nullptr for None or a type without a record class.
  UpgradeBase* GetUpgrade(UpgradeType type) const;
  // The record's value; 0 without a record.
  float GetUpgradeValue(UpgradeType type) const;
  void RegistUpgradeCallback(UpgradeType type, UpgradeBase::UpgradeCallback::CallbackType callback);
  void RemoveUpgradeCallback(UpgradeType type, const UpgradeBase::UpgradeCallback::CallbackType& callback);

private:
  friend class ORLEQ::Manager::Singleton<UpgradeManager>;
  UpgradeManager();

  std::map<UpgradeType, std::unique_ptr<UpgradeBase>> upgradeMap;
};
