#pragma once
// PixelPoolInit: fills the cube pool while the game loads (loading group 1), so the run itself
// seldom makes new cubes.

#include "engine/core/Component.h"
#include "game/resources/IResource.h"

class PixelPoolInit : public engine::MonoBehaviour, public IResource {
public:
  // Number of cubes made in advance.
  int prepareCount = 500;

  int order() const override { return 1; }
  ORLEQ::Coroutine::Routine Load() override;
  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;
};
