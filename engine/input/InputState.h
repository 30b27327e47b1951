#pragma once
// InputState: the input of one frame, derived from the raw events of an InputSource.
//
// The runtime owns one state and calls BeginFrame at the start of every frame; the Input facade
// reads whichever state is current. Guarantees:
// - A button or key is held from its down event to its up event, every frame in between, whether
//   or not that frame had events. A frame's events apply in order, so a press and a release in the
//   same frame make both the down and the up edge true that frame, and the button counts as held
//   for that frame.
// - The pointer (finger 0) keeps its position between events. Its delta counts move events only:
//   a press somewhere else places the pointer without reporting a movement.
// - Button 0 of every finger is a touch (finger 0 is the mouse's left button on a desktop), listed
//   by finger id. A touch that went down and up within one frame reads as Ended that frame; the
//   button's down edge still records the press.
// - Events that name no real button (outside 0..2, or a button above 0 on a finger above 0) are
//   dropped with an error line; repeated presses or releases of the same button change nothing.
// Not thread-safe: the main thread owns it.

#include <array>
#include <bitset>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class InputState {
public:
  static constexpr int kMouseButtons = 3;

  // A state reading from `source`; no source means no input at all.
  explicit InputState(std::unique_ptr<InputSource> source = nullptr);
  ~InputState();
  InputState(const InputState&) = delete;
  InputState& operator=(const InputState&) = delete;

  // The state the Input facade reads; null when there is none. Non-owning.
  static InputState* Current();
  static void SetCurrent(InputState* state);

  // Clears last frame's edges, asks the source for the events of `frame` and applies them.
  void BeginFrame(int frame);
  // The frame of the last BeginFrame; -1 before the first.
  int Frame() const { return frame_; }

  bool MouseButtonDown(int button) const;
  bool MouseButtonHeld(int button) const;
  bool MouseButtonUp(int button) const;
  // Pointer position in pixels, origin bottom-left, y up; its movement this frame.
  glm::vec2 PointerPosition() const { return position_; }
  glm::vec2 PointerDelta() const { return delta_; }

  const std::vector<Touch>& Touches() const { return touches_; }

  bool KeyDown(KeyCode key) const;
  bool KeyHeld(KeyCode key) const;
  bool KeyUp(KeyCode key) const;
  // Some key or mouse button went down this frame.
  bool AnyKeyDown() const;

  // Whether the device reports touches (on by default: the pointer stands in for a finger).
  bool TouchSupported() const { return touchSupported_; }
  void SetTouchSupported(bool supported) { touchSupported_ = supported; }
  // With multi-touch off, fingers above 0 are ignored.
  bool MultiTouchEnabled() const { return multiTouchEnabled_; }
  void SetMultiTouchEnabled(bool enabled) { multiTouchEnabled_ = enabled; }

private:
  struct Edges {
    bool held = false;
    bool down = false;
    bool up = false;
  };

  void Apply(const InputEvent& event);
  void ApplyPointer(const InputEvent& event);
  void ApplyKey(const InputEvent& event);
  static void Press(Edges& edges);
  static void Release(Edges& edges);
  Touch* FindTouch(int fingerId);

  std::unique_ptr<InputSource> source_;
  int frame_ = -1;
  std::array<Edges, kMouseButtons> buttons_{};
  glm::vec2 position_{0.0f};
  glm::vec2 delta_{0.0f};
  std::vector<Touch> touches_;
  std::bitset<kKeyCodeLimit> keysHeld_;
  std::bitset<kKeyCodeLimit> keysDown_;
  std::bitset<kKeyCodeLimit> keysUp_;
  InputEvents events_;  // reused every frame, so a steady frame allocates nothing
  bool touchSupported_ = true;
  bool multiTouchEnabled_ = true;
};

}  // namespace engine
