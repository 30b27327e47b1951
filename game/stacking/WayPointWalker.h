#pragma once
// WayPointWalker: a scripted carrier for the demo scenes. Walks its object from way point to way
// point at `speed` units per second, facing where it goes, waits `pause` seconds at each, and
// starts over after the last (`loop`) or stops there. With `stopOnPress` a click, a tap or Space
// holds it where it is and the next one lets it go on, so a person can park it in a store.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class WayPointWalker : public engine::MonoBehaviour {
public:
  std::vector<engine::Vec3> wayPoints;
  float speed = 2.0f;
  float pause = 0.0f;
  bool loop = true;
  bool stopOnPress = false;

  int CurrentPoint() const { return current; }
  bool Held() const { return held; }
  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Update() override;

private:
  int current = 0;
  float waited = 0.0f;
  bool held = false;
};
