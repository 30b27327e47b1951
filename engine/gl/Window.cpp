/*
 * Opens the SDL window with its GL context and the overlay's Dear ImGui context, and takes them
 * down again. Open builds them in stages and marks each one in the Window object, so the
 * destructor can undo exactly the stages that were reached. Two sets of constants pick the GL
 * flavour for the browser or the desktop. After that, each frame ends in Swap, which in the
 * browser also hands control back to the page.
 */
#include "engine/gl/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "engine/gl/Gl.h"
#include "engine/gl/FontFiles.h"
#include "engine/gl/WebPage.h"

namespace engine {

#ifdef __EMSCRIPTEN__
namespace {
constexpr int kGlProfile = SDL_GL_CONTEXT_PROFILE_ES;
constexpr int kGlMinor = 0;
constexpr const char* kGlName = "an OpenGL ES 3.0 (WebGL 2)";
// Heads the overlay's shaders, so it has to match the profile and version requested above.
constexpr const char* kOverlayShaders = "#version 300 es";
}  // namespace

bool Window::DisplayAvailable() { return WebPage::InBrowser(); }
#else
namespace {
constexpr int kGlProfile = SDL_GL_CONTEXT_PROFILE_CORE;
constexpr int kGlMinor = 3;
constexpr const char* kGlName = "an OpenGL 3.3 core";
constexpr const char* kOverlayShaders = "#version 330 core";
}  // namespace

bool Window::DisplayAvailable() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no display.
  return (x && *x) || (wayland && *wayland);
}
#endif

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& whyNot) {
#ifndef __EMSCRIPTEN__
  // Only a real display will do: SDL would otherwise fall back to its invisible drivers, and a
  // Wayland attempt without a compositor prints noise of its own. SDL_VIDEODRIVER still decides.
  if (!std::getenv("SDL_VIDEODRIVER")) {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // SDL tries the listed drivers in order, so X11 is the fallback when Wayland fails.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland && *wayland ? "wayland,x11" : "x11");
  }
#endif
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    whyNot = std::string("no display: ") + SDL_GetError();
    // No Window exists yet, so its destructor cannot do this.
    SDL_Quit();
    return nullptr;
  }
  // From here on an early return destroys w, and ~Window cleans up whatever was already made.
  std::unique_ptr<Window> w(new Window());
  // SDL reads these attributes when it creates the window and context, so they must be set first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kGlProfile);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, flags);
  if (!w->window_) {
    whyNot = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    whyNot = std::string("cannot make ") + kGlName + " context: " + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  // The frame loop caps the rate itself; waiting for the display's refresh would fight the cap.
  SDL_GL_SetSwapInterval(0);
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  w->glVersion_ = version ? version : "";

  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the overlay keeps no layout file
  const std::string font = DefaultFontFile(false);
  // With no font file, ImGui falls back to its built-in font.
  if (!font.empty()) io.Fonts->AddFontFromFileTTF(font.c_str(), 48.0f);
  ImGui_ImplSDL2_InitForOpenGL(w->window_, w->context_);
  ImGui_ImplOpenGL3_Init(kOverlayShaders);
  // Set only after both backends are up, because the destructor shuts both down.
  w->imgui_ = true;
  return w;
}

Window::~Window() {
  if (imgui_) {
    // The GL backend frees its GL objects here, so this must come before the context is deleted.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
  }
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

int Window::width() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

float Window::pixelScale() const {
  int units = 0, h = 0;
  SDL_GetWindowSize(window_, &units, &h);
  // 1080 drawable pixels across 540 window units give 2.0; a zero width gives 1.0 instead of
  // dividing by zero.
  return units > 0 ? static_cast<float>(width()) / static_cast<float>(units) : 1.0f;
}

bool Window::FrameWillShow() const {
#ifdef __EMSCRIPTEN__
  return WebPage::FrameWillShow();
#else
  return true;
#endif
}

void Window::Swap() {
  SDL_GL_SwapWindow(window_);
#ifdef __EMSCRIPTEN__
  WebPage::EndFrame();
#endif
}

}  // namespace engine
