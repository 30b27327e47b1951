#include "game/economy/MoneyManager.h"

#include <fmt/format.h>

#include "game/core/Extend.h"

MoneyManager::MoneyManager() {
  currency = PlayerPrefsHelp::GetInt("Money", 0);
  // A stored debt comes only from a damaged or edited settings file: it is read as nothing.
  if (currency < 0) {
    Extend::Error(fmt::format("Money: the stored balance {0} is negative; starting from 0", currency));
    currency = 0;
  }
}
