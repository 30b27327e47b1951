/*
 * Turns pointer movement between ticks into a smoothed sideways step, with _downPos holding the
 * last sample.
 */
#include "game/gameplay/SlideController.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"

void SlideController::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "widthLimit", widthLimit);
  engine::Field(v, "speed", speed);
}

// Local units per pixel: limit 2, speed 0.4 and width 1000 give 0.005, so a 20-pixel slide moves
// 0.1.
void SlideController::Awake() { _proportion = widthLimit / (speed * static_cast<float>(engine::Screen::width())); }

void SlideController::OnSlideController() {
  const float pointerX = engine::Input::mousePosition().x;
  if (resync) {
    resync = false;
    _downPos = pointerX;
  }
  if (engine::Input::GetMouseButtonDown(0)) {
    _downPos = pointerX;
    return;
  }
  if (!engine::Input::GetMouseButton(0)) return;
  _nowPos = pointerX;
  // At 60 frames per second the blend is 0.25: from rest, 8 pixels give 2.
  _slideDir =
      engine::Mathf::Lerp(_slideDir, _nowPos - _downPos, engine::Mathf::Clamp01(engine::Time::deltaTime() * 15.0f));
  _downPos = _nowPos;
  const float x = transform()->localPosition().x;
  // Each side is tested with its direction, so a player at the limit can still steer back.
  if ((_slideDir > 0.5f && x < widthLimit) || (_slideDir < -0.5f && x > -widthLimit))
    transform()->Translate(engine::kVecRight * std::clamp(_slideDir * _proportion, -0.2f, 0.2f), engine::Space::Self);
}
