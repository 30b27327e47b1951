#pragma once
// GuidePanel: the guide window, the presenter of window steps. It darkens the screen with a mask
// whose hole closes on the target, puts an invisible hit box over the target (or over the whole
// screen without the mask), shows the step's dialog at a screen side, and ends the step on a press
// whose ray from the UI camera first meets the hit box (or when the target's IGuide says so).

#include "game/core/IUpdate.h"
#include "game/guide/GuideDialogDirection.h"
#include "game/guide/GuideInfo.h"
#include "game/guide/GuidePanelProp.h"

class GuidePanel : public GuidePanelProp, public IUpdate {
public:
  void Awake() override;
  void ReceiveGuideInfo(const GuideInfo& info);
  void UpdateDialogPosition(GuideDialogDirection direction);
  void GameUpdate() override;
  // Closes the step; the next one follows after 0.3 counted seconds.
  void EndGuide();

private:
  // A step is shown: the window's ticks watch for its end.
  bool presenting_ = false;
};
