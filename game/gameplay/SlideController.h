#pragma once
// SlideController: the finger's sideways steering of the player within ±widthLimit (local units).
// The slide is smoothed per frame and moves the player only beyond a dead zone of half a pixel per
// frame, at most 0.2 local units per frame.

#include "engine/core/Component.h"

class SlideController : public engine::MonoBehaviour {
public:
  float widthLimit = 0.0f;
  // Screen-to-world scaling divisor.
  float speed = 0.4f;

  // One tick of steering (called by the player).
  void OnSlideController();
  // The next tick takes the pointer where it is as the last sample, so a finger already down when
  // the run starts does not count the way it came before.
  void Resync() { resync = true; }

  float SlideDir() const { return _slideDir; }
  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;

private:
  float _downPos = 0.0f;
  float _nowPos = 0.0f;
  float _proportion = 0.0f;
  float _slideDir = 0.0f;
  bool resync = false;
};
