/*
 * Computes the records' values and money costs from nothing but the current level, so UpgradeBase
 * sets the level before it calls them.
 */
#include "game/economy/UpgradeRecords.h"

namespace {

// The price of leaving `level`: 100 at level 1, 269 at level 2, and 169 more for each further
// level.
int MoneyCost(int level) { return 169 * level - 69; }
// What every level past the first adds.
float TenthPerLevel(int level) { return 0.1f * static_cast<float>(level - 1); }
float PixelsNeeded(int level) { return 800.0f * static_cast<float>(level); }

}  // namespace

// Runs from 1.0 at level 1, which leaves a reward unchanged, to 3.9 at level 30.
float Income::CalculateValue() const { return 1.0f + TenthPerLevel(level()); }
int Income::CalculateCost() const { return MoneyCost(level()); }

float Speed::CalculateValue() const { return TenthPerLevel(level()); }
int Speed::CalculateCost() const { return MoneyCost(level()); }

float Hurt::CalculateValue() const { return TenthPerLevel(level()); }
int Hurt::CalculateCost() const { return MoneyCost(level()); }

// Pixel records cost no money.
float Pixel_Car::CalculateValue() const { return PixelsNeeded(level()); }
int Pixel_Car::CalculateCost() const { return 0; }

float Pixel_Gun::CalculateValue() const { return PixelsNeeded(level()); }
int Pixel_Gun::CalculateCost() const { return 0; }
