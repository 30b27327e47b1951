#pragma once
// Layer: the physics layers the game's objects live on.

class Layer {
public:
  static constexpr int UI = 5;
  static constexpr int Player = 6;
  static constexpr int AttackObject = 7;
  static constexpr int Pixel = 8;
  static constexpr int Ground = 9;
};
