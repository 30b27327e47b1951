#include "game/economy/MoneyManager.h"

MoneyManager::MoneyManager() { currency = PlayerPrefsHelp::GetInt("Money", 0); }
