#pragma once
// GlRenderer: the engine module that draws each frame into the window — for every enabled camera
// in depth order its meshes, particles, world texts and camera canvases, then the overlay
// canvases, all within the part of the window the screen fits (ScreenFit), then the debug overlay (Gui labels through
// Dear ImGui) — captures what was asked, and shows the frame.
//
// Attach() makes it the screen-capture service: a capture asked for during a frame is written as
// a PNG of that frame once it is drawn (after the overlay, before it is shown). A window drawn at
// a tiny or zero size keeps running; nothing is drawn while it has no pixels.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/gl/RenderStats.h"

namespace engine {

class Window;
class GlTextures;
class MeshPass;
class UiPass;

class GlRenderer : public EngineModule {
public:
  GlRenderer();
  ~GlRenderer() override;

  // Starts drawing into `window` (which must outlive this module) and serving screen captures.
  void Attach(Window& window);
  // Writes the next drawn frame to `file` as a PNG.
  void RequestCapture(std::string file);
  // What the last frame cost.
  const RenderStats& stats() const { return stats_; }

  void Render() override;

private:
  // Gui labels, placed in the window by the fitted screen's top-left corner.
  void DrawOverlay(float left, float top);
  void WriteCaptures(int width, int height);

  Window* window_ = nullptr;
  std::unique_ptr<GlTextures> textures_;
  std::unique_ptr<MeshPass> meshes_;
  std::unique_ptr<UiPass> ui_;
  std::vector<std::string> captures_;
  RenderStats stats_;
  int frame_ = 0;
};

}  // namespace engine
