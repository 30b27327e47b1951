/*
 * Turns UI graphics, particles and world texts into textured, coloured triangles and draws them in
 * batches. A pass starts with Begin, which sets the program, blending and depth state, and
 * finishes with End, which draws what is still pending. In between, canvases are walked node by
 * node while DrawWorld goes through particle systems and then texts; both append to vertices_
 * through AddPolygon. UseTexture must be called before appending, because Flush draws the whole
 * pending list with the single texture in batchTexture_. Positions are taken to world space on the
 * CPU, so graphics with different transforms can share a draw. glyphs_ holds just the latest text
 * layout.
 */
#include "engine/gl/UiPass.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/base/EnabledRegistry.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/gl/GlTextures.h"
#include "engine/gl/RenderStats.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CircleMaskMaterial.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// The laid-out glyphs' width, in layout units.
float WidthOf(const std::vector<GlyphQuad>& glyphs) {
  // The first glyph sets both edges, so zero is not counted as part of the text: glyphs from -30
  // to -10 give 20, not 30. No glyphs give 0.
  float left = 0.0f, right = 0.0f;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    left = i == 0 ? glyphs[i].x0 : std::min(left, glyphs[i].x0);
    right = i == 0 ? glyphs[i].x1 : std::max(right, glyphs[i].x1);
  }
  return right - left;
}

// aPos is already in world space. A polygon's vertices all carry the same aHole, so interpolation
// leaves it constant across the polygon.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aCanvas;
layout(location = 4) in vec3 aHole;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec2 vCanvas;
out vec3 vHole;
void main() {
  vUv = aUv;
  vColor = aColor;
  vCanvas = aCanvas;
  vHole = aHole;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// The distance is measured in the root canvas's units, not the graphic's own, so the hole stays
// round on that canvas when the graphic is stretched.
constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vCanvas;
in vec3 vHole;
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
  // A circle mask's see-through hole, its rim included (a negative radius: no hole).
  if (vHole.z >= 0.0 && distance(vCanvas, vHole.xy) <= vHole.z) discard;
  oColor = texture(uTexture, vUv) * vColor;
}
)";

// The part of the unit square an image fills, as triangles in unit coordinates.
void FillTriangles(const Image& image, std::vector<Vec2>& out) {
  const float f = image.fillAmount();
  // Two triangles that share the diagonal from (s0, t0) to (s1, t1).
  auto quad = [&](float s0, float t0, float s1, float t1) {
    out.insert(out.end(), {{s0, t0}, {s1, t0}, {s1, t1}, {s0, t0}, {s1, t1}, {s0, t1}});
  };
  if (image.type() != Image::Type::Filled) return quad(0, 0, 1, 1);
  // Leaves the list empty, which AddImage takes as nothing to draw.
  if (f <= 0.0f) return;
  const int origin = image.fillOrigin();
  switch (image.fillMethod()) {
    // Origin 1 fills from the right, or from the top in the vertical case: with f = 0.25 it covers
    // 0.75 to 1. Other origins fill from the left or bottom.
    case Image::FillMethod::Horizontal: return origin == 1 ? quad(1 - f, 0, 1, 1) : quad(0, 0, f, 1);
    case Image::FillMethod::Vertical: return origin == 1 ? quad(0, 1 - f, 1, 1) : quad(0, 0, 1, f);
    default: break;
  }
  // Radial fills: a sweep around a centre, from the origin's side, clockwise by default.
  Vec2 centre{0.5f, 0.5f};
  // Angles are in degrees, counter-clockwise from the right, so a clockwise sweep goes towards
  // smaller angles.
  float start = 0.0f, sweep = 360.0f;
  // Brings a negative origin into the tables' range as well: -1 becomes 3, where a single % would
  // leave -1.
  const int o = ((origin % 4) + 4) % 4;
  if (image.fillMethod() == Image::FillMethod::Radial360) {
    const float starts[4] = {-90.0f, 180.0f, 90.0f, 0.0f};  // bottom, left, top, right
    start = starts[o];
  } else if (image.fillMethod() == Image::FillMethod::Radial180) {
    // The centre sits in the middle of one side, so half a turn covers the whole square. Origin 0
    // sweeps from the left, over the top, to the right.
    const Vec2 centres[4] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
    const float starts[4] = {180.0f, 90.0f, 0.0f, -90.0f};
    centre = centres[o], start = starts[o], sweep = 180.0f;
  } else {
    // The centre is a corner, so a quarter turn covers the square.
    const Vec2 centres[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
    const float starts[4] = {90.0f, 0.0f, -90.0f, 180.0f};
    centre = centres[o], start = starts[o], sweep = 90.0f;
  }
  if (f >= 1.0f && sweep == 360.0f) return quad(0, 0, 1, 1);
  // A counter-clockwise fill starts at the far end of the same arc. For a quarter fill from origin
  // 0 with f = 0.5, clockwise runs from 90 to 45 and counter-clockwise from 0 to 45.
  const float begin = image.fillClockwise() ? start : start - sweep;
  const float end = image.fillClockwise() ? start - sweep * f : begin + sweep * f;
  const float lo = std::min(begin, end), hi = std::max(begin, end);

  // Follows a ray from the centre to the nearest side of the unit square. The thresholds skip
  // sides the ray runs almost parallel to, which would divide by nearly zero. From (0.5, 0.5) at
  // 45 degrees, t is about 0.707 and the point is (1, 1).
  auto boundary = [&](float degrees) {
    const float a = degrees * Mathf::kDeg2Rad;
    const Vec2 d{std::cos(a), std::sin(a)};
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1.0f - centre.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -centre.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1.0f - centre.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -centre.y / d.y);
    return centre + d * t;
  };
  // The fan joins neighbouring angles with straight lines, so each corner inside the sweep needs
  // an angle of its own, or it would be cut off. A quarter turn from 90 down to 0 around the
  // middle gains 45 and becomes two triangles.
  std::vector<float> angles{lo, hi};
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
    const Vec2 d = corner - centre;
    // In a quarter fill one corner is the centre itself and has no direction.
    if (glm::length(d) < 1e-6f) continue;
    // atan2 gives -180 to 180, while lo can be as low as -450 (start -90, full clockwise sweep).
    // The two loops below move the angle to its first turn above lo; an angle equal to lo or hi is
    // not added again.
    float a = std::atan2(d.y, d.x) * Mathf::kRad2Deg;
    while (a > lo) a -= 360.0f;
    while (a <= lo) a += 360.0f;
    for (; a < hi; a += 360.0f) angles.push_back(a);
  }
  // The corners were appended after lo and hi, and the triangles below need neighbouring angles
  // side by side.
  std::sort(angles.begin(), angles.end());
  for (std::size_t i = 0; i + 1 < angles.size(); ++i)
    out.insert(out.end(), {centre, boundary(angles[i]), boundary(angles[i + 1])});
}

}  // namespace

// The vertex array records the attribute layout together with the buffer bound here, so drawing
// later needs only the vertex array. The attribute numbers must match the locations in kVertex.
UiPass::UiPass() : program_("ui", kVertex, kFragment) {
  viewProj_ = program_.Uniform("uViewProj");
  texture_ = program_.Uniform("uTexture");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const GLsizei stride = sizeof(Vertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  // Reads four floats from r onwards, so r, g, b and a must stay next to each other in Vertex; the
  // same holds for the other groups.
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, r)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, cx)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, hx)));
  glBindVertexArray(0);
}

UiPass::~UiPass() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void UiPass::Begin(const Mat4& viewProj, bool depthTest) {
  program_.Use();
  glUniformMatrix4fv(viewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
  glUniform1i(texture_, 0);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  // Alpha has its own source factor so that the target's alpha adds up as coverage: 0.5 over an
  // opaque 1 stays 0.5 + 0.5 = 1, where GL_SRC_ALPHA would leave 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Quads are tested against the meshes' depth but write none, so among themselves the drawing
  // order decides what is on top.
  glDepthMask(GL_FALSE);
  if (depthTest) glEnable(GL_DEPTH_TEST);
  else glDisable(GL_DEPTH_TEST);
  glBindVertexArray(vao_);
  // Flush never changes this, so it is reset here to make the first UseTexture of the pass choose
  // its texture afresh.
  batchTexture_ = 0;
}

// The flush has to come while the vertex array is still bound. Depth writes are turned back on
// because a later depth clear obeys the mask too; blending and the depth test stay as Begin set
// them.
void UiPass::End(RenderStats& stats) {
  Flush(stats);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  root_ = nullptr;
}

void UiPass::DrawCanvas(Canvas& canvas, const Mat4& viewProj, bool overlay, int frame, GlTextures& textures,
                        RenderStats& stats) {
  if (!program_.ok()) return;
  Begin(viewProj, !overlay);
  // Must be set before the walk: AddPolygon uses it to express points in canvas units for circle
  // holes.
  root_ = canvas.rectTransform();
  Walk(canvas.transform(), frame, textures, stats);
  End(stats);
}

void UiPass::DrawWorld(const Camera& camera, int /*frame*/, GlTextures& textures, RenderStats& stats) {
  if (!program_.ok()) return;
  const World* world = World::Current();
  const auto& systems = EnabledRegistry<ParticleSystem>::items();
  bool begun = false;
  // Starts the pass at the first thing to draw, so a camera that sees no particles or texts leaves
  // the GL state alone.
  auto begin = [&] {
    if (begun) return;
    begun = true;
    Begin(camera.projectionMatrix() * camera.worldToCameraMatrix(), true);
    UseTexture(textures.UiAtlas(fonts_), stats);
  };
  auto seen = [&](const GameObject* go) {
    return go->activeInHierarchy() && (camera.cullingMask() & (1 << go->layer()));
  };
  const Transform* eye = camera.transform();
  const Vec3 right = eye->right(), up = eye->up(), forward = eye->forward();
  const float tanHalfFov = std::tan(camera.fieldOfView() * 0.5f * Mathf::kDeg2Rad);

  const Glyph& dot = fonts_.Dot();
  // Glyph v coordinates are scaled by kGlyphV wherever the UI atlas is sampled, here as in
  // AddImage and AddGlyphs. The order matches corners below, point for point.
  const Vec2 dotUvs[6] = {{dot.u0, dot.v0 * GlTextures::kGlyphV}, {dot.u1, dot.v0 * GlTextures::kGlyphV},
                          {dot.u1, dot.v1 * GlTextures::kGlyphV}, {dot.u0, dot.v0 * GlTextures::kGlyphV},
                          {dot.u1, dot.v1 * GlTextures::kGlyphV}, {dot.u0, dot.v1 * GlTextures::kGlyphV}};
  const Vec2 corners[6] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  for (const ParticleSystem* system : systems) {
    if (!seen(system->gameObject()) || system->particles().empty()) continue;
    begin();
    const float nearFade = system->renderer.NearFade();
    for (const Particle& particle : system->particles()) {
      Color color = system->ColorOf(particle);
      // Uses depth along the view direction, not distance. A particle is invisible up to nearFade
      // and full from twice that: with nearFade 2, depth 3 gives 3 / 2 - 1 = 0.5.
      if (nearFade > 0.0f)
        color.a *= std::clamp(glm::dot(particle.position - eye->position(), forward) / nearFade - 1.0f, 0.0f, 1.0f);
      if (color.a <= 0.0f) continue;
      const float size = system->SizeOf(particle);
      // The columns are the quad's axes and its centre. With size 2, the corner (0.5, 0.5) lands
      // one unit right and one unit up from the particle, as the camera sees it.
      Mat4 toWorld(1.0f);
      toWorld[0] = Vec4(right * size, 0.0f);
      toWorld[1] = Vec4(up * size, 0.0f);
      toWorld[2] = Vec4(forward, 0.0f);
      toWorld[3] = Vec4(particle.position, 1.0f);
      AddPolygon(toWorld, corners, dotUvs, 6, color, Hole{});
    }
    stats.uiQuads += system->particleCount();
  }

  // Texts come after all particles and neither writes depth, so a text is painted over particles
  // even where they are nearer.
  if (world) {
    FontFace* face = fonts_.Face("", false);
    for (const auto& object : world->objects()) {
      const GameObject* go = object.get();
      if (!go || !seen(go)) continue;
      const auto* text = go->GetComponent<TextMesh>();
      if (!text || text->text().empty() || text->color().a <= 0.0f) continue;
      const Transform* t = go->transform();
      const float grow = text->ScaleAt(glm::dot(t->position() - eye->position(), forward), tanHalfFov);
      const Vec3 scale = t->lossyScale() * grow;
      TextSettings settings;
      settings.fontSize = text->characterSize();
      settings.alignment = TextAnchor::MiddleCenter;
      settings.color = text->color();
      // One line centred on the object; two when it is wider than its limit.
      const auto layout = [&](const std::string& lines, int count) {
        glyphs_.clear();
        const float height = settings.fontSize * static_cast<float>(count);
        // The rectangle is centred on the origin, which puts the text's middle on the object, and
        // is so wide that word wrapping does not come into play. Two lines at size 10 give y = -10
        // and height 20.
        LayoutText(fonts_, face, lines, settings, Rect{-1e6f, -height * 0.5f, 2e6f, height}, glyphs_);
      };
      layout(text->text(), 1);
      if (glyphs_.empty()) continue;
      // Scaling turns layout units into world units: 30 units at scale 0.1 are 3 wide and exceed a
      // limit of 2.5. A limit of 0 or less means none, and a text that TwoLines returns unchanged
      // keeps its one-line layout.
      if (text->maxWidth() > 0.0f && WidthOf(glyphs_) * scale.x > text->maxWidth())
        if (const std::string lines = TextMesh::TwoLines(text->text()); lines != text->text()) layout(lines, 2);
      begin();
      UseTexture(textures.UiAtlas(fonts_), stats);  // brings up glyphs the layout just added
      Mat4 toWorld(1.0f);
      toWorld[0] = Vec4(right * scale.x, 0.0f);
      toWorld[1] = Vec4(up * scale.y, 0.0f);
      toWorld[2] = Vec4(forward * scale.z, 0.0f);
      toWorld[3] = Vec4(t->position(), 1.0f);
      AddGlyphs(toWorld, Hole{});
      stats.uiQuads += static_cast<int>(glyphs_.size());
    }
  }
  if (begun) End(stats);
}

void UiPass::Walk(Transform* node, int frame, GlTextures& textures, RenderStats& stats) {
  GameObject* go = node->gameObject();
  // Returns before the children, so an inactive object hides its whole subtree; a disabled
  // component below hides only itself.
  if (!go->activeInHierarchy()) return;
  for (const auto& c : go->components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* image = dynamic_cast<Image*>(c.get())) AddImage(*image, frame, textures, stats);
    else if (auto* text = dynamic_cast<Text*>(c.get())) AddText(*text, textures, stats);
  }
  for (Transform* child : node->children()) Walk(child, frame, textures, stats);
}

void UiPass::UseTexture(GLuint texture, RenderStats& stats) {
  if (texture == batchTexture_) return;
  // Must run before the new texture is stored, since the pending vertices belong to the old one.
  // Textures in the order A, A, B, A cost three draws.
  Flush(stats);
  batchTexture_ = texture;
}

void UiPass::Flush(RenderStats& stats) {
  // A texture change with nothing pending costs no draw call.
  if (vertices_.empty()) return;
  glBindTexture(GL_TEXTURE_2D, batchTexture_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Replaces the buffer's whole storage, so the driver need not wait for earlier draws that still
  // read the old contents.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  ++stats.drawCalls;
  ++stats.uiBatches;
  vertices_.clear();
}

// The points are separate triangles, three at a time, because Flush draws GL_TRIANGLES; count must
// therefore be a multiple of three, with one uv per point.
void UiPass::AddPolygon(const Mat4& toWorld, const Vec2* points, const Vec2* uvs, int count, Color color,
                        const Hole& hole) {
  // Without a hole the inverse matrix is not needed: the shader checks the radius first and then
  // ignores the canvas point.
  const Mat4 toCanvas = hole.radius >= 0.0f && root_ ? root_->worldToLocalMatrix() * toWorld : Mat4(1.0f);
  for (int i = 0; i < count; ++i) {
    const Vec4 local(points[i].x, points[i].y, 0.0f, 1.0f);
    const Vec4 w = toWorld * local;
    const Vec4 c = toCanvas * local;
    vertices_.push_back({w.x, w.y, w.z, uvs[i].x, uvs[i].y, color.r, color.g, color.b, color.a, c.x, c.y, hole.center.x,
                         hole.center.y, hole.radius});
  }
}

UiPass::Hole UiPass::HoleOf(Graphic& graphic) {
  if (!graphic.hasCustomMaterial()) return {};
  const Material* m = graphic.material();
  if (!m || m->shader() != CircleMaskMaterial::kShader) return {};
  const Vec4 center = m->GetVector(CircleMaskMaterial::kCenter);
  // A negative radius would mean no hole to the shader, so a slider below zero is held at a hole
  // of radius 0.
  return Hole{{center.x, center.y}, std::max(0.0f, m->GetFloat(CircleMaskMaterial::kSlider))};
}

Color UiPass::Tint(Graphic& graphic) {
  Color c = graphic.color();
  if (graphic.hasCustomMaterial())
    if (const Material* m = graphic.material(); m && m->HasColor(Material::kMainColor)) {
      const Color t = m->color();
      c = Color{c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
    }
  // All three alphas multiply: graphic 0.5, material 0.5 and groups 0.8 give 0.2.
  c.a *= CanvasGroup::AlphaFor(graphic.gameObject());
  return c;
}

void UiPass::AddImage(Image& image, int frame, GlTextures& textures, RenderStats& stats) {
  const RectTransform* rt = image.rectTransform();
  if (!rt) return;
  const Color color = Tint(image);
  if (color.a <= 0.0f) return;

  Rect r = rt->rect();
  // No picture: the atlas's solid block, so plain images batch with texts and sprites.
  const Glyph& solid = fonts_.Solid();
  GLuint texture = textures.UiAtlas(fonts_);
  // Both corners are the same point, so the whole image samples one spot of the solid block and
  // shows its plain tint.
  Vec2 uv0{solid.u0, solid.v0 * GlTextures::kGlyphV}, uv1 = uv0;
  if (const Sprite* sprite = image.sprite()) {
    const Texture2D* t = sprite->texture.get();
    if (t && t->width() > 0 && t->height() > 0) {
      const GlTextures::Slot slot = textures.UiPicture(t, frame);
      texture = slot.texture;
      // The sprite's pixel rectangle becomes fractions of its picture, then of the picture's slot.
      // A sprite at x 64, 64 wide, in a 256 wide picture spans 0.25 to 0.5; in a slot from 0.5 to
      // 0.75 that is 0.5625 to 0.625.
      const Vec2 s0{sprite->rect.x / static_cast<float>(t->width()), sprite->rect.y / static_cast<float>(t->height())};
      const Vec2 s1{sprite->rect.xMax() / static_cast<float>(t->width()),
                    sprite->rect.yMax() / static_cast<float>(t->height())};
      const Vec2 a{slot.u0, slot.v0}, b{slot.u1, slot.v1};
      uv0 = a + (b - a) * s0;
      uv1 = a + (b - a) * s1;
    } else {
      texture = textures.placeholder();
      if (reported_.insert(sprite->GetInstanceID()).second)
        Log::Warning("render: sprite \"" + sprite->name() + "\" has no picture; drawn as a placeholder");
    }
    if (image.preserveAspect() && sprite->rect.height > 0.0f && r.height > 0.0f) {
      // Shrinks the longer side and centres the result. A 200 x 100 sprite in a 300 x 100
      // rectangle becomes 200 wide, moved in by 50; in a 100 x 100 one it becomes 50 high, moved
      // up by 25.
      const float want = sprite->rect.width / sprite->rect.height;
      if (r.width / r.height > want) {
        const float w = r.height * want;
        r.x += (r.width - w) * 0.5f, r.width = w;
      } else {
        const float h = r.width / want;
        r.y += (r.height - h) * 0.5f, r.height = h;
      }
    }
  }
  std::vector<Vec2> unit;
  FillTriangles(image, unit);
  // Leaves before UseTexture, so an unfilled image does not break the current batch.
  if (unit.empty()) return;
  UseTexture(texture, stats);
  std::vector<Vec2> points(unit.size()), uvs(unit.size());
  // Position and uv come from the same unit point, so a partial fill cuts the picture instead of
  // squeezing it: half of a 100 wide image shows half the sprite over 50 units.
  for (std::size_t i = 0; i < unit.size(); ++i) {
    points[i] = {r.x + unit[i].x * r.width, r.y + unit[i].y * r.height};
    uvs[i] = uv0 + (uv1 - uv0) * unit[i];
  }
  AddPolygon(rt->localToWorldMatrix(), points.data(), uvs.data(), static_cast<int>(points.size()), color,
             HoleOf(image));
  // Six vertices count as one quad, rounded up: a radial fill of three triangles has nine and
  // counts as two.
  stats.uiQuads += static_cast<int>(unit.size() / 6 + (unit.size() % 6 ? 1 : 0));
}

void UiPass::AddText(Text& text, GlTextures& textures, RenderStats& stats) {
  const RectTransform* rt = text.rectTransform();
  if (!rt || text.text().empty()) return;
  const Color color = Tint(text);
  if (color.a <= 0.0f) return;
  const bool bold = text.fontStyle() == FontStyle::Bold || text.fontStyle() == FontStyle::BoldAndItalic;
  FontFace* face = fonts_.Face(text.font(), bold);
  TextSettings settings;
  settings.fontSize = static_cast<float>(text.fontSize());
  settings.alignment = text.alignment();
  settings.richText = text.richText();
  settings.color = color;
  glyphs_.clear();
  LayoutText(fonts_, face, text.text(), settings, rt->rect(), glyphs_);
  if (glyphs_.empty()) return;
  // Comes after the layout, which may have added glyphs that the atlas texture does not hold yet.
  UseTexture(textures.UiAtlas(fonts_), stats);
  AddGlyphs(rt->localToWorldMatrix(), HoleOf(text));
  stats.uiQuads += static_cast<int>(glyphs_.size());
}

void UiPass::AddGlyphs(const Mat4& toWorld, const Hole& hole) {
  // Colour travels with each vertex, so glyphs of different colours stay in one batch.
  for (const GlyphQuad& q : glyphs_) {
    const Vec2 points[6] = {{q.x0, q.y0}, {q.x1, q.y0}, {q.x1, q.y1}, {q.x0, q.y0}, {q.x1, q.y1}, {q.x0, q.y1}};
    const float v0 = q.v0 * GlTextures::kGlyphV, v1 = q.v1 * GlTextures::kGlyphV;
    const Vec2 uvs[6] = {{q.u0, v0}, {q.u1, v0}, {q.u1, v1}, {q.u0, v0}, {q.u1, v1}, {q.u0, v1}};
    AddPolygon(toWorld, points, uvs, 6, q.color, hole);
  }
}

}  // namespace engine
