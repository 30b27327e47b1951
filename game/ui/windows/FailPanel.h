#pragma once
// FailPanel: shown when a run is lost, with one randomly chosen effect from under FXParent that
// pops in before the retry button shows; the button plays the same level again.

#include <vector>

#include "engine/core/Transform.h"
#include "game/ui/windows/FailPanelProp.h"

class FailPanel : public FailPanelProp {
public:
  void Awake() override;
  void Show() override;
  void Hide() override;
  void OnFiled();

  engine::Transform* CurrentFX() const { return curFX.get(); }

private:
  void ShowButton();

  std::vector<engine::Ref<engine::Transform>> failFXs;
  engine::Ref<engine::Transform> curFX;
};
