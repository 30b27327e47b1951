#pragma once
// GameRules: the game's tuning numbers, each typed once. The formulas of the windows, the gates, the
// targets and the cubes read them from here, and `pixelway rules` writes the whole table (with the
// layers, the tags and the enumerations' numbers) as JSON for the content generators, so a number
// changed here reaches the generated levels instead of drifting from a copy typed there.

namespace GameRules {

// A won level pays level × perLevel + base.
struct Reward {
  static constexpr int perLevel = 20;
  static constexpr int base = 100;
};

// Hit points grow with the player's upgrades (targets) and with the level (money blocks).
struct HitPoints {
  static constexpr float targetPerHurtLevel = 0.05f;
  static constexpr float targetPerPixelGunLevel = 0.15f;
  static constexpr float moneyPerLevel = 0.1f;
};

// What one point of a gate's value gives the gun.
struct Gate {
  static constexpr float fireRatePerPoint = 0.02f;
  static constexpr float fireDistancePerPoint = 0.1f;
};

// Cubes: one landing cube in `boxChance` hops into the box; a failed level throws out between one
// and a `lossDivisor`-th of the box, which is recycled `lossRecycleSeconds` later.
struct Cubes {
  static constexpr int boxChance = 6;
  static constexpr int lossDivisor = 5;
  static constexpr float lossThrowForce = 200.0f;
  static constexpr float lossRecycleSeconds = 3.0f;
};

// A paving press pays a `pavingSteps`-th of what the part still needs (all of it when less).
struct Paving {
  static constexpr int steps = 10;
};

inline int LevelReward(int level) { return level * Reward::perLevel + Reward::base; }

}  // namespace GameRules
