/*
 * Turns the mouse state into UI events, at most once per frame. Process reads the button edges and
 * calls Press and Release, which hit-test the canvases and send events to the nearest handler at
 * or above the topmost hit. `pointer_` carries the press over to the release, where the two are
 * compared to decide on a click. `hits_` and `canvases_` are scratch buffers, overwritten by each
 * query that uses them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/base/EnabledRegistry.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventHandlers.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiModule.h"

namespace engine {
namespace {

using EnabledSystems = EnabledRegistry<EventSystem>;

// The first object from `object` upwards with an active, enabled T component.
template <class T> GameObject* FindHandler(GameObject* object) {
  // Searching upwards lets a press on a label reach the button that contains it.
  for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
    for (const auto& c : t->gameObject()->components())
      if (dynamic_cast<T*>(c.get()) && c->isActiveAndEnabled()) return t->gameObject();
  return nullptr;
}

// Calls `send` on every active, enabled T component of `object`; false when there was none.
template <class T, class Send> bool Execute(GameObject* object, const char* what, Send send) {
  if (!object) return false;
  std::vector<Ref<Component>> handlers;  // handlers may add or remove components
  for (const auto& c : object->components())
    if (dynamic_cast<T*>(c.get()) && c->isActiveAndEnabled()) handlers.emplace_back(c.get());
  for (const Ref<Component>& ref : handlers) {
    Component* c = ref.get();
    // Checked again right before each call, because an earlier handler may have destroyed or
    // disabled this one.
    if (!c || !c->isActiveAndEnabled()) continue;
    World::Guard(what, c, [&] { send(*dynamic_cast<T*>(c)); });
  }
  return !handlers.empty();
}

// Whether an enabled root canvas takes part in hit tests.
bool IsHitTested(const Canvas* canvas) {
  // Nested canvases are left out here because the walk from their root already visits them;
  // listing them too would report their graphics twice.
  if (!canvas->isRootCanvas()) return false;
  const auto* raycaster = canvas->GetComponent<GraphicRaycaster>();
  return raycaster && raycaster->isActiveAndEnabled() && canvas->rectTransform();
}

// Appends the hits of one canvas in drawing order (parents before children, siblings in order).
void CollectHits(Canvas* canvas, Transform* node, Vec2 point, const Camera* camera, int& depth,
                 std::vector<RaycastResult>& out) {
  GameObject* go = node->gameObject();
  if (!go->activeInHierarchy()) return;
  for (const auto& c : go->components()) {
    auto* graphic = dynamic_cast<Graphic*>(c.get());
    if (!graphic || !graphic->isActiveAndEnabled()) continue;
    // Counted before the filters, so depth is the place among all enabled graphics, not just the
    // hit ones. If the second of three graphics is no raycast target, the others still get 1 and
    // 3.
    ++depth;
    const RectTransform* rect = graphic->rectTransform();
    // Skips only this graphic, not its children: a group further down may ignore its parents and
    // be open to hits again.
    if (!graphic->raycastTarget() || !rect || !CanvasGroup::BlocksRaycastsFor(go)) continue;
    Vec3 world;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, point, camera, world)) continue;
    // The bounds test runs in the rectangle's own space, so rotated and scaled elements are tested
    // by their true shape.
    const Vec3 inRect = rect->InverseTransformPoint(world);
    local = {inRect.x, inRect.y};
    if (!rect->rect().Contains(local)) continue;
    RaycastResult hit;
    hit.gameObject = go;
    hit.graphic = graphic;
    hit.canvas = canvas;
    hit.screenPosition = point;
    hit.worldPosition = world;
    hit.sortingOrder = canvas->sortingOrder();
    hit.depth = depth;
    out.push_back(hit);
  }
  for (Transform* child : node->children()) CollectHits(canvas, child, point, camera, depth, out);
}

}  // namespace

EventSystem* EventSystem::current() {
  const auto& list = EnabledSystems::items();
  return list.empty() ? nullptr : list.front();
}

// Leaving a destroyed system registered would let current() return a dangling pointer.
EventSystem::~EventSystem() { EnabledSystems::Remove(this); }

void EventSystem::OnEnable() {
  EnabledSystems::Add(this);
  UiModule::EnsureRunning();
}

void EventSystem::OnDisable() { EnabledSystems::Remove(this); }

void EventSystem::SetSelectedGameObject(GameObject* selected) { selected_ = selected; }

bool EventSystem::IsPointerOverGameObject() const {
  const glm::vec3 p = Input::mousePosition();
  RaycastAll({p.x, p.y}, hits_);
  return !hits_.empty();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPoint) const {
  std::vector<RaycastResult> out;
  RaycastAll(screenPoint, out);
  return out;
}

void EventSystem::RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& out) const {
  out.clear();
  std::vector<Canvas*>& canvases = canvases_;
  canvases.clear();
  for (Canvas* c : Canvas::enabledCanvases())
    if (IsHitTested(c)) canvases.push_back(c);
  SortTopmostFirst(canvases);
  for (Canvas* canvas : canvases) {
    const std::size_t first = out.size();
    int depth = 0;
    CollectHits(canvas, canvas->transform(), screenPoint, canvas->eventCamera(), depth, out);
    // Reverses only this canvas's part. Canvases come topmost first, but each one's hits arrive in
    // drawing order, bottom first. With a1, a2 from the upper canvas and b1, b2 from the lower,
    // the result is a2, a1, b2, b1, so the front is what is seen on top.
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
  }
}

// Also stores the hit in pointerCurrentRaycast, or an empty result over nothing; Press relies on
// that right after the call.
GameObject* EventSystem::TopmostAt(Vec2 position) {
  RaycastAll(position, hits_);
  pointer_.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
  return pointer_.pointerCurrentRaycast.gameObject.get();
}

void EventSystem::Process() {
  const int frame = Time::frameCount();
  // Button edges last a whole frame, so a second call in the same frame would deliver the same
  // press again.
  if (frame == processedFrame_) return;
  processedFrame_ = frame;
  const glm::vec3 p = Input::mousePosition();
  const Vec2 position{p.x, p.y};
  // Must come before the position is overwritten, or the delta would always be zero.
  pointer_.delta = position - pointer_.position;
  pointer_.position = position;
  const bool down = Input::GetMouseButtonDown(0);
  const bool up = Input::GetMouseButtonUp(0);
  // Both edges in one frame: a release of the earlier press then a new one if the button is still
  // held, otherwise a quick tap.
  if (down && up && pressing_ && Input::GetMouseButton(0)) {
    // Release goes first, because Press overwrites the record of the object that was pressed
    // earlier.
    Release(position);
    Press(position);
    return;
  }
  if (down) Press(position);
  if (up) Release(position);
}

void EventSystem::Press(Vec2 position) {
  pointer_.button = 0;
  pointer_.position = position;
  pointer_.pressPosition = position;
  pointer_.delta = Vec2(0.0f);
  pointer_.eligibleForClick = true;
  GameObject* hit = TopmostAt(position);
  pointer_.pointerPressRaycast = pointer_.pointerCurrentRaycast;

  GameObject* selectable = FindHandler<Selectable>(hit);
  // Clears the selection when the press lands elsewhere, empty space included. It runs before the
  // down handlers, so a selection they make is kept.
  if (selectable != selected_.get()) SetSelectedGameObject(nullptr);

  GameObject* handler = FindHandler<IPointerDownHandler>(hit);
  Execute<IPointerDownHandler>(handler, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(pointer_); });
  // An object that handles only clicks must still be recorded as pressed, or Release would have
  // nothing to match.
  if (!handler) handler = FindHandler<IPointerClickHandler>(hit);
  pointer_.pointerPress = handler;
  pointer_.rawPointerPress = hit;
  pressing_ = true;
}

void EventSystem::Release(Vec2 position) {
  // Ignores a release whose press was never seen here.
  if (!pressing_) return;
  pressing_ = false;
  pointer_.position = position;
  GameObject* pressed = pointer_.pointerPress.get();
  Execute<IPointerUpHandler>(pressed, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
  // Tested after the OnPointerUp handlers, so what they move or hide counts for the click.
  GameObject* hit = TopmostAt(position);
  // Compares handler objects, not the graphics hit: pressing a button's label and releasing over
  // its icon is still a click, while sliding off the button is not.
  if (pressed && pointer_.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == pressed) {
    ++pointer_.clickCount;
    Execute<IPointerClickHandler>(pressed, "OnPointerClick",
                                  [&](IPointerClickHandler& h) { h.OnPointerClick(pointer_); });
  }
  pointer_.pointerPress.Reset();
  pointer_.rawPointerPress.Reset();
  pointer_.eligibleForClick = false;
}

}  // namespace engine
