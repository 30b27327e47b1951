#pragma once
// Window: the platform window the game is seen and played in — SDL2 with an OpenGL 3.3 core
// context (in the browser: the page's canvas with WebGL 2, OpenGL ES 3.0), and the Dear ImGui
// context of the debug overlay.
//
// Open() never throws: when there is no display or no usable GL context it gives nullptr and one
// line saying why, so the program can fall back to headless. Sizes are drawable pixels (what GL
// draws into), which may differ from window units on high-density screens.

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowOptions {
  std::string title = "pixelway";
  int width = 540;
  int height = 960;
  bool resizable = true;
};

class Window {
public:
  // Whether a window can open here: a display (DISPLAY or WAYLAND_DISPLAY set), or a browser page.
  static bool DisplayAvailable();
  // The window, or nullptr with the reason in `whyNot`.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& whyNot);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* sdl() const { return window_; }
  // The drawable size in pixels.
  int width() const;
  int height() const;
  // Drawable pixels per window unit (mouse positions arrive in window units).
  float pixelScale() const;
  // "OpenGL 4.5 (Core Profile) Mesa 22.3.6" and the like.
  const std::string& glVersion() const { return glVersion_; }
  // Whether the frame about to be drawn reaches the screen: always on the desktop; in the browser
  // on the virtual clock only the frames before the page yields do (see WebPage).
  bool FrameWillShow() const;
  // Shows the frame drawn (in the browser: ends the frame, see WebPage).
  void Swap();

private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool imgui_ = false;
  std::string glVersion_;
};

}  // namespace engine
