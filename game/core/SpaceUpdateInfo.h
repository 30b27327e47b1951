#pragma once
// SpaceUpdateInfo: one interval registration of the update dispatcher.

#include "game/core/UpdateTarget.h"

class SpaceUpdateInfo {
public:
  SpaceUpdateInfo(IUpdate* iupdate, float interval, float lastUpdateTime)
      : iupdate(iupdate), interval(interval), lastUpdateTime(lastUpdateTime) {}

  UpdateTarget iupdate;
  // Seconds of game clock between ticks.
  float interval;
  // The scaled game clock at the last tick, or at registration.
  float lastUpdateTime;
};
