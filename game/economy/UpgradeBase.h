#pragma once
// UpgradeBase: one permanent upgrade — its level (stored under the record's class name), the value
// it gives at that level and the money cost of the next level. A plain object, not a component.
//
// A record class calls Load() at the end of its constructor, where its class name and formulas are
// its own; the class must be registered, since its registered short name is the record's ID.

#include <string>

#include "engine/base/Delegate.h"
#include "engine/core/Object.h"

class UpgradeBase : public engine::NamedObject {
public:
  using UpgradeCallback = engine::Delegate<void(UpgradeBase&)>;

  ~UpgradeBase() override = default;

  virtual int maxLevel() const = 0;
  // Buys or completes the next level: stores it, recomputes, charges the cost shown before, then
  // tells the listeners. Nothing at the maximum. The caller checks the money.
  virtual void Upgrade();
  virtual float CalculateValue() const = 0;
  virtual int CalculateCost() const = 0;

  const std::string& ID() const { return id_; }
  int level() const { return level_; }
  float value() const { return value_; }
  int cost() const { return cost_; }
  bool ReachMaxLevel() const { return level_ >= maxLevel(); }

  // Calls `callback` at once with this record, then on every level change.
  void RegistOnUpgradeCallback(UpgradeCallback::CallbackType callback);
  void RemoveOnUpgradeCallback(const UpgradeCallback::CallbackType& callback);

protected:
  UpgradeBase() = default;
  // Takes the stored level (1 when none) and computes value and cost for it.
  void Load();

private:
  std::string id_;
  int level_ = 1;
  float value_ = 0.0f;
  int cost_ = 0;
  UpgradeCallback onUpgradeCallback;
};
