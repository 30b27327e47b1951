#pragma once
// The five upgrade records. Income, Speed and Hurt are bought with money; Pixel_Car and Pixel_Gun
// are built with pixels, their value being the pixels the next level needs.

#include "game/economy/UpgradeBase.h"

class Income final : public UpgradeBase {
public:
  Income() { Load(); }
  int maxLevel() const override { return 30; }
  // The money-block reward multiplier.
  float CalculateValue() const override;
  int CalculateCost() const override;
};

class Speed final : public UpgradeBase {
public:
  Speed() { Load(); }
  int maxLevel() const override { return 30; }
  // Added to the bullet speed.
  float CalculateValue() const override;
  int CalculateCost() const override;
};

class Hurt final : public UpgradeBase {
public:
  Hurt() { Load(); }
  int maxLevel() const override { return 30; }
  // Added to the bullet damage.
  float CalculateValue() const override;
  int CalculateCost() const override;
};

class Pixel_Car final : public UpgradeBase {
public:
  Pixel_Car() { Load(); }
  int maxLevel() const override { return 5; }
  float CalculateValue() const override;
  int CalculateCost() const override;
};

class Pixel_Gun final : public UpgradeBase {
public:
  Pixel_Gun() { Load(); }
  int maxLevel() const override { return 5; }
  float CalculateValue() const override;
  int CalculateCost() const override;
};
