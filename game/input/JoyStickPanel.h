#pragma once
// JoyStickPanel: a floating on-screen joystick. It appears where the primary pointer goes down,
// reports the stick's offset from its centre (canvas units) to its receivers every frame — zero
// while no finger is on it — and hides on release. A finger pulled past `Radius` holds the stick at
// the rim and drags the joystick's centre after it.

#include <optional>

#include "engine/base/Delegate.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Math.h"

class JoyStickPanel : public engine::MonoBehaviour {
public:
  static constexpr float Radius = 50.0f;

  // A panel from the template "JoyStickPanel" under `root`; without a root under the scene's first
  // canvas, or a new standard canvas when there is none. Invisible (but working) unless `isVisible`.
  static JoyStickPanel* GetJoyStickPanel(bool isVisible, engine::Transform* root = nullptr);

  // Adds a receiver of the stick offset; returns the panel, for chaining.
  JoyStickPanel* OnJoyStickInput(engine::Callback<void(engine::Vec2)> action);
  void RemoveJoyStickInput(const engine::Callback<void(engine::Vec2)>& action);
  // Clears the colours of the stick and its base; the joystick keeps working unseen.
  void SetJoystickInvisible();

  // Whether a finger is on the joystick; where its centre is on the screen.
  bool IsDown() const { return _down; }
  engine::Vec3 DownPosition() const { return _downPos; }

protected:
  void Awake() override;
  void Update() override;

private:
  static constexpr float FollowSpeed = 5.0f;

  engine::Vec2 CanvasSize();
  void Show(bool shown);

  std::optional<engine::Vec2> _canvasSize;
  engine::Ref<engine::RectTransform> _joyStickBackRect;
  engine::Ref<engine::RectTransform> _stickRect;
  engine::Ref<engine::RectTransform> _stickRectClone;
  engine::Vec3 _downPos{0.0f};
  bool _down = false;
  engine::Delegate<void(engine::Vec2)> _onJoyStickInput;
};
