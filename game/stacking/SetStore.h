#pragma once
// SetStore: a store that moves objects from the visiting carrier's container into its own.

#include "game/stacking/StoreBase.h"

class SetStore : public StoreBase {
protected:
  void Store() override;
  void CalculateValue(float& outInterval, int& outPreCount) override;
};
