#pragma once
// MoneyManager: the money balance, kept under "Money".

#include <string_view>

#include "game/economy/CurrencyManager.h"

class MoneyManager : public ORLEQ::Manager::CurrencyManager<MoneyManager> {
public:
  std::string_view Key() const override { return "Money"; }

private:
  friend class ORLEQ::Manager::Singleton<MoneyManager>;
  // Takes the stored balance without notifying anyone; a negative one is read as 0 and reported.
  MoneyManager();
};
