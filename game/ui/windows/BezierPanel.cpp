/*
 * Launches a group of pooled icons towards a target and passes the landing action to each. The
 * overload with an anchored position turns it into a world point through TempRect and hands over
 * to the world-point overload. That one first collects as many icons as the pool gives, then
 * starts them all, so it knows before any launch whether the action would otherwise never run.
 */
#include "game/ui/windows/BezierPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "game/core/Extend.h"
#include "game/resources/ObjectPool.h"
#include "game/ui/framework/UI.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/windows/BezierPath.h"
#include "game/ui/windows/BezierTween.h"

void BezierPanel::Awake() {
  BezierPanelProp::Awake();
  if (const engine::Canvas* canvas = ORLEQ::UIFramework::UI::Canvas()) mode = canvas->renderMode();
  engine::Ref<engine::Transform> self(transform());
  ORLEQ::Manager::UIManager::Instance().RegistAfterUIIInitAction([self] {
    // By now the other windows have been appended under the root, so moving last puts this one on
    // top. The Ref is tested because the object may be gone when the action runs.
    if (self) self->SetAsLastSibling();
  });
}

void BezierPanel::ShowBezier(std::string_view name, engine::Vec2 anchorPos, engine::Transform* targetTrans, int count,
                             int type, engine::Callback<void()> onComplete, float duration) {
  if (!TempRect || !targetTrans) {
    Extend::ErrorLine("BezierPanel: no {0} for the {1} flight", TempRect ? "target" : "TempRect", name);
    // What the flight carries must still arrive, just without icons.
    if (onComplete) onComplete();
    return;
  }
  TempRect->SetAnchoredPosition(anchorPos);
  // TempRect must be placed first, because its world position is read here as the start of the
  // flight.
  ShowBezier(name, TempRect->position(), targetTrans->position(), count, type, std::move(onComplete), duration);
}

void BezierPanel::ShowBezier(std::string_view name, engine::Vec3 start, engine::Vec3 end, int count, int type,
                             engine::Callback<void()> onComplete, float duration) {
  // Only forgets the icons of the previous flight; nothing here stops them.
  tweens.clear();
  // The default count of 0 flies one icon, and 50 flies 20.
  count = std::clamp(count, 1, 20);
  const std::string path = std::string(Path) + std::string(name);
  for (int i = 0; i < count; ++i) {
    BezierTween* tween = ORLEQ::Manager::ObjectPool::Instance().Instantiate<BezierTween>(
        path, engine::Vec3(0.0f), engine::kQuatIdentity, TempRect.get(), 1);
    if (!tween) break;  // the pool has reported the missing template, or it is full
    tweens.emplace_back(tween);
  }
  // Without a single icon nobody would ever land: deliver at once, as one landing.
  if (tweens.empty() && onComplete) onComplete();
  for (std::size_t i = 0; i < tweens.size(); ++i) {
    tweens[i]->Move(
        static_cast<int>(i), start, GetBezierPosByType(type), end, -1.0f,
        [onComplete] {
          // Each icon holds its own copy of the action: five icons run it five times, yet a
          // request for five that yields none runs it once. An action that adds a fixed share per
          // landing therefore depends on how many icons were obtained.
          if (onComplete) onComplete();
        },
        duration);
  }
}

engine::Vec3 BezierPanel::GetBezierPosByType(int typeIndex) const {
  // Without a control rectangle the middle points are taken around the world origin.
  const engine::Vec3 center = BezierControlRect ? BezierControlRect->position() : engine::Vec3(0.0f);
  return BezierPath::MiddlePoint(center, mode, typeIndex);
}
