/*
 * Keeps the state of buttons, keys and touches and updates it from one frame's events. BeginFrame
 * first clears what belonged to the previous frame, then polls the source and applies the events
 * in order. Key events that stand for mouse buttons are rewritten as pointer events, so both
 * routes change the same button and touch data. The queries only read the result and stay constant
 * until the next BeginFrame.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"

namespace engine {
namespace {

InputState* gCurrent = nullptr;

bool IsActive(const Touch& touch) { return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled; }

int KeyIndex(KeyCode key) {
  const int index = static_cast<int>(key);
  // Queries and events both index the key bitsets through this check, since bitset's operator[]
  // does no range check of its own.
  return index > 0 && index < kKeyCodeLimit ? index : -1;
}

}  // namespace

// A null source becomes NoInput, so BeginFrame can poll without a check.
InputState::InputState(std::unique_ptr<InputSource> source)
    : source_(source ? std::move(source) : std::make_unique<NoInput>()) {}

InputState::~InputState() {
  // A destroyed state must not stay readable through the facade.
  if (gCurrent == this) gCurrent = nullptr;
}

InputState* InputState::Current() { return gCurrent; }
void InputState::SetCurrent(InputState* state) { gCurrent = state; }

void InputState::BeginFrame(int frame) {
  frame_ = frame;
  // held is left alone: it lasts until the release event.
  for (Edges& edges : buttons_) edges.down = edges.up = false;
  keysDown_.reset();
  keysUp_.reset();
  delta_ = glm::vec2(0.0f);
  // Touches that ended last frame go now, having been readable for one full frame. This must
  // precede the loop below, which would turn them Stationary and so active again.
  std::erase_if(touches_, [](const Touch& touch) { return !IsActive(touch); });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = glm::vec2(0.0f);
  }
  // Sources append, so last frame's events would otherwise be applied twice.
  events_.clear();
  source_->Poll(frame, events_);
  for (const InputEvent& event : events_) Apply(event);
}

void InputState::Apply(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::KeyDown || event.kind == InputEvent::Kind::KeyUp) {
    ApplyKey(event);
  } else {
    ApplyPointer(event);
  }
}

void InputState::ApplyPointer(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  const int finger = event.fingerId;
  // A move carries no meaningful button, so its button field is not checked.
  const bool namesButton = event.kind != Kind::PointerMove;
  if (finger < 0 || (namesButton && (event.button < 0 || event.button >= kMouseButtons)) ||
      (namesButton && finger > 0 && event.button != 0)) {
    Log::Error("InputState: frame " + std::to_string(frame_) + ": pointer event for button " +
               std::to_string(event.button) + " of finger " + std::to_string(finger) + " names no button; ignored");
    return;
  }
  if (finger > 0 && !multiTouchEnabled_) return;

  if (finger == 0) {
    // Must run before position_ is overwritten. Moves from x 100 to 110 and then to 105 in one
    // frame add 10 and -5, a delta of 5.
    if (event.kind == Kind::PointerMove) delta_ += event.position - position_;
    if (event.kind == Kind::PointerMove || event.kind == Kind::PointerDown) { position_ = event.position; }
    if (event.kind == Kind::PointerDown) Press(buttons_[event.button]);
    // The position of a release event is ignored; the pointer stays where the last move or press
    // put it.
    if (event.kind == Kind::PointerUp || event.kind == Kind::PointerCancel) { Release(buttons_[event.button]); }
  }

  // Buttons 1 and 2 are finished here, as they never make a touch.
  if (namesButton && event.button != 0) return;
  Touch* touch = FindTouch(finger);
  const bool active = touch && IsActive(*touch);
  switch (event.kind) {
    case Kind::PointerDown:
      if (active) return;
      if (touch) {  // lifted earlier this frame and down again: a fresh touch
        *touch = Touch{finger, event.position, glm::vec2(0.0f), TouchPhase::Began};
        return;
      }
      // Inserting before the first higher id keeps the list sorted: finger 1 goes between 0 and 2.
      // With no higher id it goes to the end.
      touches_.insert(std::ranges::find_if(touches_, [&](const Touch& t) { return t.fingerId > finger; }),
                      Touch{finger, event.position, glm::vec2(0.0f), TouchPhase::Began});
      return;
    case Kind::PointerMove:
      // A mouse hovering with no button pressed has no touch to move.
      if (!active) return;
      touch->deltaPosition += event.position - touch->position;
      touch->position = event.position;
      // Began survives a move in the same frame, so the game does not miss the start of the touch.
      if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
      return;
    case Kind::PointerUp:
    case Kind::PointerCancel:
      if (active) { touch->phase = event.kind == Kind::PointerUp ? TouchPhase::Ended : TouchPhase::Canceled; }
      return;
    case Kind::KeyDown:
    case Kind::KeyUp: return;
  }
}

void InputState::ApplyKey(const InputEvent& event) {
  // Mouse keys are the pointer's buttons, pressed where the pointer is.
  if (const auto button = MouseButtonOf(event.key)) {
    InputEvent pointer = event;
    pointer.kind =
        event.kind == InputEvent::Kind::KeyDown ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp;
    pointer.button = *button;
    pointer.fingerId = 0;
    // ApplyPointer moves the pointer to a press's position, so without this a mouse key would make
    // it jump to the key event's own position.
    pointer.position = position_;
    ApplyPointer(pointer);
    return;
  }
  const int index = KeyIndex(event.key);
  if (index < 0) {
    Log::Error("InputState: frame " + std::to_string(frame_) + ": key event for key value " +
               std::to_string(static_cast<int>(event.key)) + " outside the key range; ignored");
    return;
  }
  // A second KeyDown while held makes no new down edge, and a KeyUp for a key that is not held
  // makes no up edge.
  if (event.kind == InputEvent::Kind::KeyDown && !keysHeld_[index]) {
    keysHeld_[index] = keysDown_[index] = true;
  } else if (event.kind == InputEvent::Kind::KeyUp && keysHeld_[index]) {
    keysHeld_[index] = false;
    keysUp_[index] = true;
  }
}

void InputState::Press(Edges& edges) {
  if (edges.held) return;
  edges.held = edges.down = true;
}

void InputState::Release(Edges& edges) {
  if (!edges.held) return;
  edges.held = false;
  edges.up = true;
}

Touch* InputState::FindTouch(int fingerId) {
  // The returned pointer is good only until touches_ is next inserted into or erased from.
  const auto it = std::ranges::find_if(touches_, [&](const Touch& t) { return t.fingerId == fingerId; });
  return it == touches_.end() ? nullptr : &*it;
}

bool InputState::MouseButtonDown(int button) const {
  return button >= 0 && button < kMouseButtons && buttons_[button].down;
}

bool InputState::MouseButtonHeld(int button) const {
  // down is included because a press and release within one frame leave held false by the time
  // anyone asks.
  return button >= 0 && button < kMouseButtons && (buttons_[button].held || buttons_[button].down);
}

bool InputState::MouseButtonUp(int button) const {
  return button >= 0 && button < kMouseButtons && buttons_[button].up;
}

bool InputState::KeyDown(KeyCode key) const {
  // Mouse keys are answered from the buttons, as ApplyKey never records them in the key bitsets.
  if (const auto button = MouseButtonOf(key)) return MouseButtonDown(*button);
  const int index = KeyIndex(key);
  return index >= 0 && keysDown_[index];
}

bool InputState::KeyHeld(KeyCode key) const {
  if (const auto button = MouseButtonOf(key)) return MouseButtonHeld(*button);
  const int index = KeyIndex(key);
  return index >= 0 && (keysHeld_[index] || keysDown_[index]);
}

bool InputState::KeyUp(KeyCode key) const {
  if (const auto button = MouseButtonOf(key)) return MouseButtonUp(*button);
  const int index = KeyIndex(key);
  return index >= 0 && keysUp_[index];
}

bool InputState::AnyKeyDown() const {
  // The buttons need their own look, because their presses set no bit in keysDown_.
  return keysDown_.any() || std::ranges::any_of(buttons_, [](const Edges& edges) { return edges.down; });
}

}  // namespace engine
