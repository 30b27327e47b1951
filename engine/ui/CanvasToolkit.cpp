/*
 * Builds a ready-to-use overlay canvas and converts points to offsets from a canvas centre. World
 * points are first projected to the screen, then share the screen conversion.
 */
#include "engine/ui/CanvasToolkit.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {

Canvas* CanvasToolkit::CreateScreenCanvas(std::string name, Vec2 referenceResolution) {
  GameObject* go = GameObject::Create(std::move(name), true);
  auto* canvas = go->AddComponent<Canvas>();
  canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  auto* scaler = go->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(referenceResolution);
  go->AddComponent<GraphicRaycaster>();
  // Runs after the scaler is set up, so the rectangle already follows the reference resolution and
  // callers can read its size without waiting for the next frame's layout.
  canvas->UpdateRootLayout();
  return canvas;
}

Canvas* CanvasToolkit::FirstCanvas() {
  const auto& canvases = Canvas::enabledCanvases();
  // First by order of enabling, which need not be the topmost canvas.
  return canvases.empty() ? nullptr : canvases.front();
}

Vec2 CanvasToolkit::CanvasSize(const Canvas* canvas) {
  const RectTransform* rect = canvas ? canvas->rectTransform() : nullptr;
  if (!rect) return {0.0f, 0.0f};
  const Rect r = rect->rect();
  return {r.width, r.height};
}

Vec2 CanvasToolkit::ScreenToCanvasOffset(Vec3 screenPoint, Vec2 canvasSize) {
  const auto w = static_cast<float>(Screen::width());
  const auto h = static_cast<float>(Screen::height());
  // On a 1920 pixel wide screen and an 800 unit wide canvas, x = 1440 gives (1440 - 960) / 1920 *
  // 800 = 200.
  return {(screenPoint.x - w * 0.5f) / w * canvasSize.x, (screenPoint.y - h * 0.5f) / h * canvasSize.y};
}

Vec2 CanvasToolkit::WorldToCanvasOffset(Vec3 worldPoint, const Camera& camera, Vec2 canvasSize) {
  const Vec3 screen = camera.WorldToScreenPoint(worldPoint);
  return ScreenToCanvasOffset({screen.x, screen.y, 0.0f}, canvasSize);
}

}  // namespace engine
