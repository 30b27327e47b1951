/*
 * Turns SDL events into engine input events once per frame. Poll drains the SDL queue, shows each
 * event to ImGui and passes it to Translate, which acts on close and resize at once and appends
 * pointer and key events to the frame's list. A script, if there is one, adds its events last.
 * SDL's finger ids are mapped to small slots that stay taken from finger down to finger up.
 */
#include "engine/gl/WindowInput.h"

#include <SDL.h>
#include <imgui_impl_sdl.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/gl/Window.h"
#include "engine/ui/ScreenFit.h"

namespace engine {

WindowInput::WindowInput(Window& window, std::unique_ptr<InputSource> script)
    : window_(window), script_(std::move(script)) {}

std::optional<KeyCode> WindowInput::KeyFor(std::int32_t k) {
  // Letters, digits and F-keys are mapped by their distance from the first of the run, so KeyCode
  // must keep each run contiguous and in the same order. SDLK_c is 2 past SDLK_a and becomes
  // KeyCode::A + 2.
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    default: return std::nullopt;
  }
}

int WindowInput::FingerFor(std::int64_t sdlFinger, bool press) {
  // A finger already known keeps its slot, even if its press is reported twice.
  for (int i = 0; i < kFingers; ++i)
    if (fingerUsed_[i] && fingers_[i] == sdlFinger) return i;
  // Only a press may claim a slot; a motion or lift of an unknown finger gives -1 and is dropped
  // by Translate.
  if (!press) return -1;
  for (int i = 0; i < kFingers; ++i)
    if (!fingerUsed_[i]) {
      fingerUsed_[i] = true;
      fingers_[i] = sdlFinger;
      return i;
    }
  // All slots are taken: an eleventh finger is ignored until it presses again with a slot free.
  return -1;
}

void WindowInput::ReleaseFinger(int finger) { fingerUsed_[finger] = false; }

void WindowInput::Poll(int frame, InputEvents& out) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // ImGui sees every event, including the ones Translate drops while a script plays.
    ImGui_ImplSDL2_ProcessEvent(&e);
    Translate(e, out);
  }
  // Polled after the window's events, so a resize has already reached Screen.
  if (script_) script_->Poll(frame, out);
}

void WindowInput::Translate(const SDL_Event& e, InputEvents& out) {
  // At least 1, so the fit is never computed for an empty window.
  const float w = static_cast<float>(std::max(1, window_.width()));
  const float h = static_cast<float>(std::max(1, window_.height()));
  const float scale = window_.pixelScale();
  // Points are given in the fitted screen, not the whole window.
  const ScreenRect fit = ScreenFit::For(std::max(1, window_.width()), std::max(1, window_.height()));
  auto mouseAt = [&](int x, int y) {
    // SDL counts y downwards in window units, the engine upwards in pixels. At scale 2 in a 1080 x
    // 1920 drawable, a mouse at (100, 200) becomes (200, 1520) before the fit is applied.
    return ScreenFit::ToScreen(glm::vec2(static_cast<float>(x) * scale, h - static_cast<float>(y) * scale), fit);
  };
  // SDL gives finger positions as fractions of the window, so they need the drawable size and not
  // the pixel scale.
  auto fingerAt = [&](float x, float y) { return ScreenFit::ToScreen(glm::vec2(x * w, (1.0f - y) * h), fit); };
  auto mouseButton = [](Uint8 b) {
    return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1;
  };
  const bool scripted = static_cast<bool>(script_);

  switch (e.type) {
    case SDL_QUIT: Application::Quit(); return;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Screen::SetResolution(fit.width, fit.height);
      return;
    default: break;
  }
  // Must come after the switch above, so that close and resize still work in a scripted run.
  if (scripted) return;

  InputEvent ev;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches also arrive as made-up mouse events; the finger events below stand for them.
      if (e.button.which == SDL_TOUCH_MOUSEID || mouseButton(e.button.button) < 0) return;
      ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp;
      ev.button = mouseButton(e.button.button);
      ev.position = mouseAt(e.button.x, e.button.y);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      ev.kind = InputEvent::Kind::PointerMove;
      ev.position = mouseAt(e.motion.x, e.motion.y);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const int finger = FingerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (finger < 0) return;
      ev.kind = e.type == SDL_FINGERDOWN ? InputEvent::Kind::PointerDown
                : e.type == SDL_FINGERUP ? InputEvent::Kind::PointerUp
                                         : InputEvent::Kind::PointerMove;
      ev.fingerId = finger;
      ev.position = fingerAt(e.tfinger.x, e.tfinger.y);
      // The event already carries the slot number, so the slot can be freed for the next press.
      if (e.type == SDL_FINGERUP) ReleaseFinger(finger);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Held keys repeat in SDL; only the real press and release pass.
      if (e.key.repeat) return;
      const auto key = KeyFor(e.key.keysym.sym);
      if (!key) return;
      ev.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
      ev.key = *key;
      break;
    }
    default: return;
  }
  out.push_back(ev);
}

}  // namespace engine
