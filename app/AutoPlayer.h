#pragma once
// AutoPlayer: a bot that plays the game as a person would, only through pointer presses, holds and
// slides. Each frame it reads the world (where the car, gates, targets and money blocks are, which
// window shows, what the buttons cost) and decides the frame's pointer events; it never calls game
// code to act.

#include <vector>

#include "engine/input/InputSource.h"
#include "engine/math/Math.h"
#include "game/core/GameState.h"

class PixelUpgradePanel;

class AutoPlayer final : public engine::InputSource {
public:
  void Poll(int frame, engine::InputEvents& out) override;

  // A level item ahead as the lane choice weighs it.
  struct Sight {
    enum class Kind { Gate, Money, Target, Trap } kind;
    float x;          // across the road
    float halfWidth;  // how near a lane must pass to meet it (targets and traps)
    float near;       // nearer items weigh more
    float worth;      // a gate's worth; a target's: breakable in time or not
  };

private:
  // The pointer's wishes for this frame: where it is and whether it is held.
  void Press(engine::InputEvents& out, engine::Vec2 at);
  void Release(engine::InputEvents& out);
  void Tap(engine::InputEvents& out, engine::Vec2 at);

  void Steer(engine::InputEvents& out);
  void Pave(engine::InputEvents& out);
  static bool GuideComingAtStop(const PixelUpgradePanel* stop);
  void BuyOrStart(engine::InputEvents& out);
  // Touches the control a tutorial step points at; true when it did.
  bool TapGuide(engine::InputEvents& out);
  // The lane the car should take now, from what lies ahead.
  float ChooseLane() const;

  bool held_ = false;
  engine::Vec2 pointer_{540.0f, 600.0f};
  bool tapPending_ = false;  // pressed last frame by a tap: release now
  int wait_ = 0;             // frames to stand still before the next decision
  int paving_ = 0;           // the part being paved at the stop: 0 car, 1 gun, 2 done
  int idleFrames_ = 0;       // frames the held button has paid nothing
  int lastPixels_ = -1;
  GameState lastState_ = GameState::None;
  float slide_ = 0.0f;    // the slide controller's smoothed slide, followed from the pointer moves
  float lastZ_ = -1e30f;  // the car's distance last frame, for its speed
  float speed_ = 8.0f;
  int guideTapped_ = -1;  // the tutorial step last touched, so each is touched once

  mutable std::vector<Sight> sights_;  // kept between frames, so choosing allocates nothing
};
