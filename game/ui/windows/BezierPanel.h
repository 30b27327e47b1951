#pragma once
// BezierPanel: the coin-flight window. Up to 20 pooled icons ("Prefabs/" + name) fly from one
// point to a target, each through its own random middle point; the landing action runs as each
// icon lands. The window draws over every other window.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/ui/Canvas.h"
#include "game/ui/windows/BezierPanelProp.h"

class BezierTween;

class BezierPanel : public BezierPanelProp {
public:
  static constexpr std::string_view Path = "Prefabs/";

  void Awake() override;

  // Places TempRect at `anchorPos` (canvas units) and flies from there to `targetTrans`.
  void ShowBezier(std::string_view name, engine::Vec2 anchorPos, engine::Transform* targetTrans, int count = 0,
                  int type = 1, engine::Callback<void()> onComplete = {}, float duration = 1.0f);
  // Flies clamp(count, 1, 20) icons from `start` to `end` (world points). `onComplete` runs at each
  // landing; when no icon can be shown it runs once, at once.
  void ShowBezier(std::string_view name, engine::Vec3 start, engine::Vec3 end, int count, int type,
                  engine::Callback<void()> onComplete, float duration);
  // A random middle point around BezierControlRect for the path type.
  engine::Vec3 GetBezierPosByType(int typeIndex) const;

  // The icons of the last flight.
  const std::vector<engine::Ref<BezierTween>>& Tweens() const { return tweens; }
  engine::RectTransform* TempRectTransform() const { return TempRect.get(); }

private:
  engine::RenderMode mode = engine::RenderMode::ScreenSpaceOverlay;
  std::vector<engine::Ref<BezierTween>> tweens;
};
