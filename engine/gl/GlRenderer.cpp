/*
 * Builds a frame in layers, each painted over the last: black window, background, the cameras'
 * meshes and canvases, overlay canvases, then the ImGui labels. Render() drives it all and draws
 * nothing until Attach() has given it a window and made the passes. Capture requests queue in
 * captures_ until a frame is really drawn. frame_ also counts the frames that are skipped, and is
 * the clock by which unused GPU copies age.
 */
#include "engine/gl/GlRenderer.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>
#include <stb/stb_image_write.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Gui.h"
#include "engine/gl/Gl.h"
#include "engine/gl/GlTextures.h"
#include "engine/gl/MeshPass.h"
#include "engine/gl/UiPass.h"
#include "engine/gl/Window.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/ScreenFit.h"

namespace engine {
namespace {

// GPU copies unused for this many frames are released.
constexpr int kMaxAge = 300;

// A canvas without an event camera belongs to the main camera, so it is drawn for one camera
// however many there are.
bool DrawnBy(const Canvas* canvas, const Camera* camera) {
  const Camera* own = canvas->eventCamera();
  return own ? own == camera : camera == Camera::main();
}

}  // namespace

GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer() {
  // The capturer holds this object's address, so it is withdrawn before the object goes.
  if (window_) ScreenCapture::SetCapturer(nullptr);
}

// MeshPass compiles its shader and makes a buffer as it is built, so a GL context must be current
// by this call.
void GlRenderer::Attach(Window& window) {
  window_ = &window;
  textures_ = std::make_unique<GlTextures>();
  meshes_ = std::make_unique<MeshPass>();
  ui_ = std::make_unique<UiPass>();
  ScreenCapture::SetCapturer([this](const std::string& file) {
    RequestCapture(file);
    return true;
  });
}

void GlRenderer::RequestCapture(std::string file) { captures_.push_back(std::move(file)); }

void GlRenderer::Render() {
  if (!window_) return;
  ++frame_;
  stats_ = {};
  const int width = window_->width(), height = window_->height();
  if (width <= 0 || height <= 0 || (!window_->FrameWillShow() && captures_.empty())) {
    // Minimised, or a frame nobody sees: nothing to draw; captures wait for the next drawn frame.
    window_->Swap();
    return;
  }
  // The game's screen is the part of the window its layout fits; the rest stays black.
  const ScreenRect fit = ScreenFit::For(width, height);
  if (Screen::width() != fit.width || Screen::height() != fit.height) Screen::SetResolution(fit.width, fit.height);
  glViewport(0, 0, width, height);
  // glClear honours the depth mask and the scissor test: writing must be on, and the scissor still
  // off, for this clear to reach the whole window.
  glDepthMask(GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glViewport(fit.x, fit.y, fit.width, fit.height);
  glScissor(fit.x, fit.y, fit.width, fit.height);
  glEnable(GL_SCISSOR_TEST);

  std::vector<Camera*> cameras;
  for (Camera* c : Camera::allCameras())
    if (c->isActiveAndEnabled()) cameras.push_back(c);
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });

  // Root canvases, the bottom-most first.
  std::vector<Canvas*> canvases;
  for (Canvas* c : Canvas::enabledCanvases())
    if (c->isRootCanvas() && c->isActiveAndEnabled()) canvases.push_back(c);
  SortTopmostFirst(canvases);
  // Canvases paint over one another, so the topmost has to come last.
  std::reverse(canvases.begin(), canvases.end());

  // The lowest camera supplies the background; later ones clear depth alone and so draw over its
  // picture.
  const Color background = cameras.empty() ? Color::black : cameras.front()->backgroundColor();
  glClearColor(background.r, background.g, background.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);

  // Gathered once for all cameras; each Draw() then picks layers by its camera's culling mask.
  meshes_->Gather(frame_, *textures_);
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    const Camera& camera = *cameras[i];
    if (i > 0) glClear(GL_DEPTH_BUFFER_BIT);
    meshes_->Draw(camera, stats_);
    ui_->DrawWorld(camera, frame_, *textures_, stats_);
    const Mat4 viewProj = camera.projectionMatrix() * camera.worldToCameraMatrix();
    for (Canvas* canvas : canvases)
      if (!canvas->actsAsOverlay() && DrawnBy(canvas, &camera))
        ui_->DrawCanvas(*canvas, viewProj, false, frame_, *textures_, stats_);
  }
  const Mat4 screen =
      glm::ortho(0.0f, static_cast<float>(fit.width), 0.0f, static_cast<float>(fit.height), -100000.0f, 100000.0f);
  for (Canvas* canvas : canvases)
    if (canvas->actsAsOverlay()) ui_->DrawCanvas(*canvas, screen, true, frame_, *textures_, stats_);

  glViewport(0, 0, width, height);
  // GL measures fit.y from the bottom, ImGui from the top: in a window 1000 high with fit.y 150
  // and fit.height 600, the top is 1000 - 150 - 600 = 250.
  DrawOverlay(static_cast<float>(fit.x), static_cast<float>(height - fit.y - fit.height));
  // The back buffer's contents are undefined after a swap, so they are read before it.
  WriteCaptures(width, height);
  window_->Swap();

  // Comes after the drawing, because MeshPass::Collect() empties the groups that Draw() walks.
  if (frame_ % kMaxAge == 0) {
    meshes_->Collect(frame_, kMaxAge);
    textures_->Collect(frame_, kMaxAge);
  }
}

void GlRenderer::DrawOverlay(float left, float top) {
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  ImDrawList* list = ImGui::GetForegroundDrawList();
  for (const GuiDrawCommand& c : Gui::Drawn()) {
    const Color32 col = c.style.textColor.ToColor32();
    const float x = c.rect.x + left, y = c.rect.y + top;
    list->PushClipRect(ImVec2(x, y), ImVec2(x + c.rect.width, y + c.rect.height), true);
    list->AddText(nullptr, static_cast<float>(c.style.fontSize), ImVec2(x, y), IM_COL32(col.r, col.g, col.b, col.a),
                  c.text.c_str());
    list->PopClipRect();
  }
  ImGui::Render();
  ImDrawData* data = ImGui::GetDrawData();
  for (int i = 0; i < data->CmdListsCount; ++i) stats_.drawCalls += data->CmdLists[i]->CmdBuffer.Size;
  ImGui_ImplOpenGL3_RenderDrawData(data);
}

void GlRenderer::WriteCaptures(int width, int height) {
  if (captures_.empty()) return;
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL's rows run bottom up, PNG's top down; the picture is opaque whatever the alpha drawn.
  std::vector<unsigned char> png(pixels.size());
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  // With 4 rows, output row 0 is copied from GL row 3 and row 3 from GL row 0.
  for (int y = 0; y < height; ++y)
    std::copy_n(&pixels[static_cast<std::size_t>(height - 1 - y) * row], row, &png[static_cast<std::size_t>(y) * row]);
  for (std::size_t i = 3; i < png.size(); i += 4) png[i] = 255;
  for (const std::string& file : captures_)
    if (!stbi_write_png(file.c_str(), width, height, 4, png.data(), static_cast<int>(row)))
      Log::Error("render: cannot write the screenshot " + file);
  // Emptied even when a file could not be written, so a failed capture is logged once and not
  // tried again.
  captures_.clear();
}

}  // namespace engine
