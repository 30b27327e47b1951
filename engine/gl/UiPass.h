#pragma once
// UiPass: draws root canvases — images (sprite, colour, fill amount, preserved aspect) and texts —
// in the UI toolkit's order: parents before children, siblings in order, each graphic's alpha
// times its canvas groups' alpha. Quads are batched while the texture stays the same: texts, plain
// images and small sprites all draw from the one UI atlas (see GlTextures). Overlay canvases draw in screen pixels over
// everything; camera and world-space canvases draw in their camera's view, behind nearer meshes.
//
// A graphic's colour is multiplied by its material's main colour, as the usual UI shader does. A
// circle mask material (CircleMaskMaterial) cuts its round see-through hole, the rim included.
//
// A sprite without a readable picture draws the magenta placeholder and is reported once.

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/gl/Fonts.h"
#include "engine/gl/Gl.h"
#include "engine/gl/GlProgram.h"
#include "engine/gl/TextLayout.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class Image;
class RectTransform;
class Text;
class Transform;
class GlTextures;
struct RenderStats;

class UiPass {
public:
  UiPass();
  ~UiPass();
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;

  // Draws one root canvas with `viewProj` (screen pixels for overlays).
  void DrawCanvas(Canvas& canvas, const Mat4& viewProj, bool overlay, int frame, GlTextures& textures,
                  RenderStats& stats);
  // Draws the particle systems and world texts `camera` sees, as quads facing it, behind nearer
  // meshes and over farther ones. Particles are soft round dots of the size and colour their system
  // gives them now (faded near the camera by their material); a
  // world text is centred on its object, one line `characterSize` high (times the object's scale).
  void DrawWorld(const Camera& camera, int frame, GlTextures& textures, RenderStats& stats);
  Fonts& fonts() { return fonts_; }

private:
  struct Vertex {
    float x, y, z, u, v, r, g, b, a;
    float cx, cy;      // the point in the root canvas's units (for the hole)
    float hx, hy, hr;  // the hole's centre and radius; radius -1: none
  };
  struct Hole {
    Vec2 center{0.0f, 0.0f};
    float radius = -1.0f;
  };
  static Hole HoleOf(Graphic& graphic);
  // The graphic's colour times its material's, faded by its canvas groups.
  static Color Tint(Graphic& graphic);
  void Walk(Transform* node, int frame, GlTextures& textures, RenderStats& stats);
  void AddImage(Image& image, int frame, GlTextures& textures, RenderStats& stats);
  void AddText(Text& text, GlTextures& textures, RenderStats& stats);
  void Begin(const Mat4& viewProj, bool depthTest);
  void End(RenderStats& stats);
  // Starts a batch on `texture` (flushing the last one when it differs).
  void UseTexture(GLuint texture, RenderStats& stats);
  void AddPolygon(const Mat4& toWorld, const Vec2* points, const Vec2* uvs, int count, Color color, const Hole& hole);
  // The glyphs of the last layout, placed by `toWorld`.
  void AddGlyphs(const Mat4& toWorld, const Hole& hole);
  void Flush(RenderStats& stats);

  GlProgram program_;
  GLint viewProj_ = -1, texture_ = -1;
  GLuint vao_ = 0, vbo_ = 0;
  std::vector<Vertex> vertices_;
  GLuint batchTexture_ = 0;
  Fonts fonts_;
  std::vector<GlyphQuad> glyphs_;
  std::unordered_set<std::int64_t> reported_;
  const RectTransform* root_ = nullptr;  // the canvas being drawn
};

}  // namespace engine
