#pragma once
// CompletePanel: shown when a level is won. It counts the reward (GameRules::LevelReward) up in
// 0.3 s, then shows its button; the button flies the reward into the money counter and, when the
// first coin lands, advances the level and hides the window.

#include "game/core/GameRules.h"
#include "game/ui/windows/CompletePanelProp.h"

class CompletePanel : public CompletePanelProp {
public:
  void Awake() override;
  void Show() override;
  void Hide() override;
  void OnCompleteLevel();

  int RewardCount() const { return rewardCount; }
  static int Reward(int level) { return GameRules::LevelReward(level); }

private:
  int rewardCount = 0;
};
