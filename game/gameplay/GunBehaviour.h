#pragma once
// GunBehaviour: the gun's firing clock. The player ticks it while the run is playing; each volley
// sends one bullet out of every muzzle, at most one volley per tick.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/gameplay/Gun.h"

class GunBehaviour : public engine::MonoBehaviour {
public:
  engine::Ref<Gun> gun;

  void GameUpdate();

protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

private:
  void SwitchGunConfig(int index);

  float lastUpdateTime = 0.0f;
};
