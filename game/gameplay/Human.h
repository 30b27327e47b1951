#pragma once
// Human: the little figure riding the car. It sits on the seat of the current car level, rises one
// unit while the game is paused, and keeps the pistol in its hand.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "game/core/GameState.h"

class Human : public engine::MonoBehaviour {
public:
  engine::Ref<engine::Transform> humanRender;
  // One seat marker per car level, in level order.
  engine::Ref<engine::Transform> sitTransRoot;
  std::vector<engine::Vec3> sitPositions;
  engine::Ref<engine::Transform> gunHand;
  engine::Ref<engine::Transform> gun;
  // Seat index: the car part's level index.
  int curIndex = 0;

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

private:
  void OnCarUpgrade(int index);
  void OnStateChange(GameState state);
  void ChangeSitPosition(engine::Vec3 position);
  engine::Vec3 Seat(int index) const;
};
