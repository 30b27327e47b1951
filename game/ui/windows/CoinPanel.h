#pragma once
// CoinPanel: publishes the coin-flight package's panel on its own object and keeps that object
// drawn over every window.

#include "engine/core/Component.h"
#include "game/ui/windows/CoinTweenPanel.h"

class CoinPanel : public engine::MonoBehaviour {
public:
  // The published panel: the runtime's, so the next runtime publishes its own.
  static Brisko::CoinTween::CoinTweenPanel* Panel();

protected:
  void Awake() override;
};
