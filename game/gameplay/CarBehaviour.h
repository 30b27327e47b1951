#pragma once
// CarBehaviour: exhaust smoke from the mounts of the current car level, shown only while the game
// is Playing.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/core/GameState.h"

class UpgradeBase;

class CarBehaviour : public engine::MonoBehaviour {
public:
  // One group per car level, each holding that level's smoke mounts.
  engine::Ref<engine::Transform> smokeParent;
  std::vector<std::vector<engine::Ref<engine::Transform>>> smokes;
  // Car level index whose smoke is attached; −1 for none.
  int curIndex = -1;

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

private:
  void OnCarUpgrade(UpgradeBase& upgrade);
  void OnStateChange(GameState state);
  void ActiveSmoke(int index, bool active);
  bool HasGroup(int index) const { return index >= 0 && index < static_cast<int>(smokes.size()); }
};
