#pragma once
// UpgradeTrigger: the upgrade stop. Driving into it glides the vehicle onto it, fires two confetti
// bursts and, once the glide ends, opens the pixel-upgrade window (which pauses the run).

#include "engine/core/Component.h"

class UpgradeTrigger : public engine::MonoBehaviour {
public:
  void OnTriggerEnter(engine::Collider* other) override;
};
