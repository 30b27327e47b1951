/*
 * Finds the widest portrait layout among the active scalers and fits a centred rectangle of that
 * shape into the window. An aspect of 0 stands for no such layout and yields the whole window.
 */
#include "engine/ui/ScreenFit.h"

#include <algorithm>
#include <cmath>

#include "engine/base/EnabledRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

float ScreenFit::LayoutAspect() {
  float widest = 0.0f;
  for (const CanvasScaler* scaler : EnabledRegistry<CanvasScaler>::items()) {
    if (scaler->uiScaleMode() != CanvasScaler::ScaleMode::ScaleWithScreenSize) continue;
    if (!scaler->gameObject()->activeInHierarchy()) continue;
    const Vec2 reference = scaler->referenceResolution();
    // Passing this check means both sides are positive and the ratio is below 1, so the division
    // is safe.
    if (reference.x <= 0.0f || reference.y <= reference.x) continue;
    widest = std::max(widest, reference.x / reference.y);
  }
  return widest;
}

ScreenRect ScreenFit::For(int windowWidth, int windowHeight) { return For(windowWidth, windowHeight, LayoutAspect()); }

ScreenRect ScreenFit::For(int windowWidth, int windowHeight, float aspect) {
  const ScreenRect whole{0, 0, std::max(windowWidth, 0), std::max(windowHeight, 0)};
  if (aspect <= 0.0f || aspect > 1.0f || windowHeight <= 0) return whole;
  const int width = static_cast<int>(std::lround(static_cast<float>(windowHeight) * aspect));
  if (width >= windowWidth) return whole;
  // A 1920x1080 window with aspect 0.5625 gives 607.5, rounded to 608, and x = (1920 - 608) / 2 =
  // 656. The minimum of 1 keeps a very narrow layout from having zero width.
  return ScreenRect{(windowWidth - width) / 2, 0, std::max(width, 1), windowHeight};
}

}  // namespace engine
