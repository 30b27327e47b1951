#pragma once
// SpecialPanel: the developer window, one button per registered developer action. The buttons are
// built from the first child of BtnRoot the first time the window shows.

#include "game/ui/windows/SpecialPanelProp.h"

class SpecialPanel : public SpecialPanelProp {
public:
  void Awake() override;
  void Show() override;
  void RegistSpecialBtn();

private:
  bool inited = false;
};
