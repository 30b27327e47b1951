#pragma once
// WindowInput: the window's events as the engine's input. The primary pointer is the mouse or the
// first finger (finger 0), further fingers get the next free ids; positions are drawable pixels
// from the bottom-left. Keys the engine knows go to the key input. Closing the window asks the
// application to quit, and a resize updates the screen size (never below 1 x 1).
//
// With a script (a timeline of events) the script is the player: window pointer and key events
// are dropped, the window's own events (close, resize) still act.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/input/InputSource.h"

union SDL_Event;

namespace engine {

class Window;

class WindowInput final : public InputSource {
public:
  WindowInput(Window& window, std::unique_ptr<InputSource> script = nullptr);
  void Poll(int frame, InputEvents& out) override;

  // The engine key for an SDL key code; empty for keys the engine does not know.
  static std::optional<KeyCode> KeyFor(std::int32_t sdlKey);

private:
  void Translate(const SDL_Event& e, InputEvents& out);
  // The engine finger for an SDL finger id (a new one takes the lowest free id).
  int FingerFor(std::int64_t sdlFinger, bool press);
  void ReleaseFinger(int finger);

  Window& window_;
  std::unique_ptr<InputSource> script_;
  static constexpr int kFingers = 10;
  std::array<std::int64_t, kFingers> fingers_{};
  std::array<bool, kFingers> fingerUsed_{};
};

}  // namespace engine
