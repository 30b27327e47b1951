/*
 * Creates the joystick from its template and turns the pointer into a stick offset each frame.
 * Awake finds the base and the stick and adds an unseen clone of the stick directly under the
 * panel. While the pointer is held, Update puts the base at the press point and the clone under
 * the pointer, then moves the stick to the clone, so that the stick's anchored position is the
 * offset from the base.
 */
#include "game/input/JoyStickPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasToolkit.h"
#include "engine/ui/Image.h"
#include "game/core/Extend.h"
#include "game/input/BriskoToolkit.h"

namespace {

constexpr engine::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

// Only the colour changes; the object stays active, so it can still be positioned and read.
void Clear(engine::RectTransform* rect) {
  if (!rect) return;
  if (auto* image = rect->GetComponent<engine::Image>()) image->SetColor(kClear);
}

}  // namespace

JoyStickPanel* JoyStickPanel::GetJoyStickPanel(bool isVisible, engine::Transform* root) {
  const engine::GameObject* original = engine::Resources::LoadTemplate("JoyStickPanel");
  if (!original) {
    Extend::ErrorLine("JoyStickPanel: no template \"JoyStickPanel\"");
    return nullptr;
  }
  if (!root) {
    engine::Canvas* canvas = engine::CanvasToolkit::FirstCanvas();
    if (!canvas) canvas = BriskoToolkit::CreateSimpleStandardCanvas();
    root = canvas->transform();
  }
  engine::GameObject* copy = engine::Instantiate(original, root);
  auto* panel = copy ? copy->GetComponent<JoyStickPanel>() : nullptr;
  if (!panel) {
    Extend::ErrorLine("JoyStickPanel: the template \"JoyStickPanel\" carries no JoyStickPanel");
    return nullptr;
  }
  if (!isVisible) panel->SetJoystickInvisible();
  return panel;
}

void JoyStickPanel::Awake() {
  engine::Transform* back = transform()->Find("JoyStickBack");
  engine::Transform* stick = back ? back->Find("Stick") : nullptr;
  _joyStickBackRect = dynamic_cast<engine::RectTransform*>(back);
  _stickRect = dynamic_cast<engine::RectTransform*>(stick);
  if (!_joyStickBackRect || !_stickRect) {
    // Returning here leaves the clone unset, and Update then does nothing, not even send zero.
    Extend::ErrorLine("{0}: a joystick needs a child \"JoyStickBack\" with a child \"Stick\"", name());
    return;
  }
  // The clone hangs under the panel and not under the base, so moving the base does not carry it
  // along.
  engine::GameObject* clone = engine::Instantiate(_stickRect->gameObject(), transform());
  _stickRectClone = dynamic_cast<engine::RectTransform*>(clone->transform());
  Clear(_stickRectClone.get());
  Show(false);
}

void JoyStickPanel::Show(bool shown) {
  _joyStickBackRect->gameObject()->SetActive(shown);
  if (_stickRectClone) _stickRectClone->gameObject()->SetActive(shown);
}

JoyStickPanel* JoyStickPanel::OnJoyStickInput(engine::Callback<void(engine::Vec2)> action) {
  _onJoyStickInput += std::move(action);
  return this;
}

void JoyStickPanel::RemoveJoyStickInput(const engine::Callback<void(engine::Vec2)>& action) {
  _onJoyStickInput -= action;
}

void JoyStickPanel::SetJoystickInvisible() {
  Clear(_stickRect.get());
  Clear(_joyStickBackRect.get());
}

engine::Vec2 JoyStickPanel::CanvasSize() {
  // Measured on first use and then kept; a later canvas resize is not followed.
  if (!_canvasSize) _canvasSize = engine::CanvasToolkit::CanvasSize(GetComponentInParent<engine::Canvas>());
  return *_canvasSize;
}

void JoyStickPanel::Update() {
  if (!_joyStickBackRect || !_stickRect || !_stickRectClone) return;
  const engine::Vec3 pointer = engine::Input::mousePosition();
  if (engine::Input::GetMouseButtonDown(0)) {
    _down = true;
    _downPos = pointer;
    _joyStickBackRect->SetAnchoredPosition(BriskoToolkit::ScreenToAnchorPos(_downPos, CanvasSize()));
    Show(true);
  }
  // Handled after the press, so a press and release within one frame ends hidden and reports zero.
  if (engine::Input::GetMouseButtonUp(0)) {
    _down = false;
    Show(false);
  }
  if (!_down) {
    _onJoyStickInput(engine::Vec2(0.0f, 0.0f));
    return;
  }
  // Placed again every frame because `_downPos` may have moved at the end of the previous one.
  _joyStickBackRect->SetAnchoredPosition(BriskoToolkit::ScreenToAnchorPos(_downPos, CanvasSize()));
  _stickRectClone->SetAnchoredPosition(BriskoToolkit::ScreenToAnchorPos(pointer, CanvasSize()));
  // Going through the world position converts the pointer's place from the panel's space into that
  // of the base.
  _stickRect->SetPosition(_stickRectClone->position());
  const engine::Vec2 offset = _stickRect->anchoredPosition();
  // The length is above Radius here, so normalize never divides by zero.
  if (glm::length(offset) > Radius) {
    _stickRect->SetAnchoredPosition(glm::normalize(offset) * Radius);
    // The centre closes a share of the gap each frame: 0.02 s * 5 = 0.1 of it. The clamp stops it
    // from overshooting the pointer in frames longer than 0.2 s.
    _downPos += (pointer - _downPos) * std::clamp(engine::Time::deltaTime() * FollowSpeed, 0.0f, 1.0f);
  }
  // `offset` was read before the stick was held at the rim, so receivers can get a length above
  // Radius.
  _onJoyStickInput(offset);
}
