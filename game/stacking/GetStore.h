#pragma once
// GetStore: a store that moves objects from its own container into the visiting carrier's.

#include "game/stacking/StoreBase.h"

class GetStore : public StoreBase {
protected:
  void Store() override;
  void CalculateValue(float& outInterval, int& outPreCount) override;
};
