#pragma once
// PixelPoolInit: fills the cube pool while the game loads (loading group 1), so the run itself
// seldom makes new cubes, and tops it back up each time a level is placed (to prepareCount, or to
// what the level's models can shed if that is more): cubes kept in the box leave the pool for good.
// Once a second it takes back the cubes that fell off the road (PixelManager::RecycleLost).

#include "engine/core/Component.h"
#include "game/core/IUpdate.h"
#include "game/resources/IResource.h"

class PixelPoolInit : public engine::MonoBehaviour, public IResource, public IUpdate {
public:
  // Number of cubes made in advance.
  int prepareCount = 500;

  int order() const override { return 1; }
  ORLEQ::Coroutine::Routine Load() override;
  void GameUpdate() override;
  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

private:
  // On a level's placing, before play: new cubes for those the pool lacks.
  void TopUp();
};
