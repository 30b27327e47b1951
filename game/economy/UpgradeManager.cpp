/*
 * Builds the upgrade records in the constructor and serves lookups by type afterwards. A type's
 * name leads through the class registry to a record class, whose new instance the map then owns.
 * The remaining methods all go through GetUpgrade, so a type without a record gives nullptr, a
 * value of 0 or no action.
 */
#include "game/economy/UpgradeManager.h"

#include <fmt/format.h>

#include "engine/core/ClassRegistry.h"
#include "game/core/DLLExtend.h"
#include "game/core/Extend.h"
#include "game/core/ReflectionHelp.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/windows/UpgradePanel.h"

namespace {

// The record class named exactly like the member. A fragment match could take another class
// whose name merely contains it ("HurtEffect" for "Hurt").
std::unique_ptr<UpgradeBase> CreateRecord(UpgradeType type) {
  const std::string name = UpgradeTypeName(type);
  const engine::ClassInfo* info = engine::ClassRegistry::Instance().Find(name);
  // A registered class that has the right name but is not one of the game's own is passed over and
  // ends in the error line below.
  if (info && DLLExtend::IsGameClass(*info))
    if (std::unique_ptr<UpgradeBase> record = ReflectionHelp::CreateInstance<UpgradeBase>(info)) return record;
  Extend::ErrorLine("UpgradeManager: no upgrade record class {0}", name);
  return nullptr;
}

}  // namespace

UpgradeManager::UpgradeManager() {
  for (const UpgradeType type : kUpgradeTypes) {
    if (type == UpgradeType::None) continue;
    std::unique_ptr<UpgradeBase> record = CreateRecord(type);
    // A missing record class costs only its own type; CreateRecord has already logged it and the
    // loop goes on.
    if (!record) continue;
    upgradeMap.emplace(type, std::move(record));
    if (IsMoneyUpgrade(type)) {
      // The callback may run long after this constructor, so it captures the record itself, which
      // stays put because the map holds it by unique_ptr and nothing here erases entries. Hurt (3)
      // gets a button this way, Pixel_Car (10) does not.
      UpgradeBase* made = upgradeMap.at(type).get();
      ORLEQ::Manager::UIManager::Instance().RegistAfterUIIInitAction([made] {
        if (UpgradePanel* panel = ORLEQ::Manager::UIManager::Instance().Get<UpgradePanel>())
          panel->RegistUpgradeButton(made);
      });
    }
  }
}

UpgradeBase* UpgradeManager::GetUpgrade(UpgradeType type) const {
  const auto it = upgradeMap.find(type);
  return it == upgradeMap.end() ? nullptr : it->second.get();
}

float UpgradeManager::GetUpgradeValue(UpgradeType type) const {
  const UpgradeBase* record = GetUpgrade(type);
  return record ? record->value() : 0.0f;
}

void UpgradeManager::RegistUpgradeCallback(UpgradeType type, UpgradeBase::UpgradeCallback::CallbackType callback) {
  if (UpgradeBase* record = GetUpgrade(type)) record->RegistOnUpgradeCallback(std::move(callback));
}

void UpgradeManager::RemoveUpgradeCallback(UpgradeType type,
                                           const UpgradeBase::UpgradeCallback::CallbackType& callback) {
  if (UpgradeBase* record = GetUpgrade(type)) record->RemoveOnUpgradeCallback(callback);
}
