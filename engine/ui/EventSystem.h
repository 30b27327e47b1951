#pragma once
// EventSystem: turns the primary pointer (mouse button 0 or the first touch) into UI events.
//
// Once per frame, after the Start calls and before the Update pass (so that behaviours already see
// this frame's selection), the current event system reads the engine input:
// - a press hit-tests the screen point; the topmost element's nearest Selectable becomes
//   `currentSelectedGameObject` if it is interactable, otherwise the selection is cleared (a press
//   on empty canvas selects nothing); the press goes to the nearest IPointerDownHandler (or, if
//   there is none, IPointerClickHandler), which becomes `pointerPress`;
// - a release sends pointer-up to `pointerPress` and, when the topmost element under the pointer
//   leads to the same click handler, a click.
// A press and a release in one frame are handled in that order. Handlers that throw are logged and
// skipped. The selection outlives the release; it is cleared by the next press elsewhere.
//
// Hit tests see the graphics of enabled canvases that carry an enabled GraphicRaycaster:
// raycast targets that are active and enabled and under no CanvasGroup that blocks no raycasts,
// whose rectangle contains the point. Topmost first: higher sortingOrder first, overlays over
// camera canvases, later roots over earlier ones, and within a canvas the later drawn (later
// sibling, child after parent) first.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Canvas;

class EventSystem : public Behaviour {
public:
  // The first enabled event system; nullptr when there is none.
  static EventSystem* current();

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* selected);
  // True when a hit test at the pointer's position hits something.
  bool IsPointerOverGameObject() const;
  const PointerEventData& pointerEventData() const { return pointer_; }

  // Every UI element under a screen point, topmost first.
  std::vector<RaycastResult> RaycastAll(Vec2 screenPoint) const;
  void RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& out) const;

  // Reads this frame's pointer and sends the events (the UI module calls it once per frame).
  void Process();

  ~EventSystem() override;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void Press(Vec2 position);
  void Release(Vec2 position);
  // Hit-tests a point into `hits_`; the topmost object, or nullptr.
  GameObject* TopmostAt(Vec2 position);

  Ref<GameObject> selected_;
  PointerEventData pointer_;
  mutable std::vector<RaycastResult> hits_;  // reused by every hit test
  mutable std::vector<Canvas*> canvases_;    // the same for the canvases it looks through
  bool pressing_ = false;
  int processedFrame_ = -1;
};

}  // namespace engine
