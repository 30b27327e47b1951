#pragma once
// DollarStore: a cash-in store. Each dollar of its container jumps to the visiting carrier and pays
// its value in money when it lands.

#include "game/stacking/StoreBase.h"

class DollarStore : public StoreBase {
protected:
  void Store() override;
  void CalculateValue(float& outInterval, int& outPreCount) override;
};
