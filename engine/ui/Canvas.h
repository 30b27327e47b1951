#pragma once
// Canvas: the root of a UI hierarchy and how it meets the screen.
//
// A root canvas drives its own RectTransform: in ScreenSpaceOverlay it covers the screen with
// world units equal to screen pixels (so an element's world position is the screen point of its
// pivot), its rectangle being the screen size over the scale factor; in ScreenSpaceCamera it
// stands `planeDistance` in front of `worldCamera`, filling that camera's view (without a camera it
// behaves as an overlay); in WorldSpace it is placed like any object. The root layout follows
// screen, scaler and camera changes once per frame (before the Update pass and after the
// LateUpdate pass) and whenever UpdateRootLayout is called. Canvases with a higher sortingOrder
// draw over lower ones.

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
public:
  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode);
  Camera* worldCamera() const { return worldCamera_.get(); }
  void SetWorldCamera(Camera* camera);
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float distance);
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // Canvas units per screen pixel: the CanvasScaler's value when an enabled one is on this object,
  // else the value set here (1 by default).
  float scaleFactor() const;
  void SetScaleFactor(float factor);
  float referencePixelsPerUnit() const;

  bool isRootCanvas() const;
  // The outermost enabled canvas at or above this one.
  Canvas* rootCanvas() const;
  RectTransform* rectTransform() const;
  // The camera events on this canvas are seen through: nullptr for overlays (and for a camera
  // canvas without a camera).
  Camera* eventCamera() const;
  // True when the canvas is placed as an overlay (overlay mode, or camera mode without a camera).
  bool actsAsOverlay() const;

  // Brings a root canvas's rectangle in line with the screen, the scaler and the camera.
  void UpdateRootLayout();

  // Enabled canvases in the order they were enabled.
  static const std::vector<Canvas*>& enabledCanvases();

  void Describe(FieldVisitor& visitor) override;
  ~Canvas() override;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera_;
  float planeDistance_ = 100.0f;
  int sortingOrder_ = 0;
  float scaleFactor_ = 1.0f;
};

}  // namespace engine
