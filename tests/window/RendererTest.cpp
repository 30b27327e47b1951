// The GL renderer in a real window: what the test scene, materials, the UI and the overlay look
// like on screen, and how few draws they take.

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Gui.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CircleMaskMaterial.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/window/WindowTest.h"

namespace engine::test {
namespace {

// Builds small scenes in code, draws them with the GL renderer in a real window, and checks the
// pixels and the number of draws. A test adds cameras, cubes or canvas elements to the current
// world through the fixture's helpers, takes a picture with Shot(), and asks Shows or ShowsNoMore
// which share of a region has a given colour. Regions are fractions of the screen as left, bottom,
// right, top, with y going up. The renderer's stats are read after the shot they describe.
// Materials are kept by the fixture, while textures and sprites are locals that must outlive the
// last shot.
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
// Stands for something that should not normally be seen: a hidden image in the test scene and the
// placeholder for a missing picture.
constexpr Color32 kMagenta{255, 0, 255, 255};

class Renderer : public WindowTest {
protected:
  // A camera looking along +z at the origin from 10 units away, lit head-on so faces facing it
  // show their material's colour as it is; black background.
  Camera* HeadOnCamera(bool orthographic = true) {
    GameObject* go = World::Current()->CreateGameObject("Camera");
    go->SetTag(Camera::kMainCameraTag);
    go->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = go->AddComponent<Camera>();
    camera->SetOrthographic(orthographic);
    // Half the height of the view, so 10 units fill the screen's height and, at 540x960, 5.625
    // units its width. A world point (x, y) then lies at the fractions 0.5 + x / 5.625 and 0.5 + y
    // / 10, from which the regions in the tests follow.
    camera->SetOrthographicSize(5.0f);
    camera->SetBackgroundColor(Color::black);
    // The light keeps its starting rotation, which is what makes it shine head-on; a test that
    // wants other lighting turns it afterwards.
    World::Current()->CreateGameObject("Light")->AddComponent<Light>();
    return camera;
  }
  MeshRenderer* Cube(Vec3 position, Vec3 scale, Material* material) {
    GameObject* go = World::Current()->CreateGameObject("Cube");
    go->transform()->SetPosition(position);
    go->transform()->SetLocalScale(scale);
    // Every cube asks for the same mesh, which the tests that count batches depend on.
    go->AddComponent<MeshFilter>()->SetSharedMesh(Resources::LoadMesh("Meshes/Cube"));
    auto* renderer = go->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(material);
    return renderer;
  }
  Material* Keep(std::unique_ptr<Material> m) {
    materials_.push_back(std::move(m));
    // The vector holds pointers, so when it grows the materials themselves stay where they are and
    // pointers handed out earlier remain valid.
    return materials_.back().get();
  }
  // An overlay canvas in screen pixels and a full-screen black backdrop.
  RectTransform* OverlayCanvas() {
    GameObject* go = World::Current()->CreateGameObject("Canvas", true);
    go->AddComponent<Canvas>();
    runtime_->Step();  // the canvas lays itself out over the screen
    // The backdrop is made first and so is child 0: everything added later draws over it, and
    // tests reach it with GetChild(0) to recolour or disable it.
    auto* backdrop = Element(static_cast<RectTransform*>(go->transform()), "Backdrop", {0, 0}, {1, 1});
    backdrop->gameObject()->AddComponent<Image>()->SetColor(Color::black);
    return static_cast<RectTransform*>(go->transform());
  }
  // A child rectangle spanning the anchors' box of its parent.
  RectTransform* Element(RectTransform* parent, const char* name, Vec2 anchorMin, Vec2 anchorMax) {
    GameObject* go = World::Current()->CreateGameObject(name, true);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetParent(parent, false);
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    // With no extra size and no offset the rectangle is exactly its anchors' box. Anchors {0,
    // 0.75} to {0.6, 1} on a 540x960 canvas give x 0 to 324 and y 720 to 960, so the regions
    // checked can use the same fractions as the anchors.
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    return rt;
  }
  // Owns the materials made by the tests, which pass plain pointers to renderers and images.
  std::vector<std::unique_ptr<Material>> materials_;
};

TEST_F(Renderer, TestSceneShowsTheRoadTheCubesAndTheWindowTexts) {
  ASSERT_TRUE(Scenes::LoadBuildList() && Scenes::LoadSceneNow(0));
  runtime_->Step();
  const Picture p = Shot();
  EXPECT_EQ(p.width(), 540);
  EXPECT_EQ(p.height(), 960);
  // The road (lit grey) fills the bottom of the screen, the grass its sides further up.
  EXPECT_TRUE(Shows(p, {0.3f, 0.15f, 0.7f, 0.3f}, {56, 56, 62, 255}, 0.9, 16));
  EXPECT_TRUE(Shows(p, {0.0f, 0.6f, 0.2f, 0.8f}, {80, 125, 80, 255}, 0.9, 30));
  // The red cubes and the yellow target stand on the road.
  EXPECT_TRUE(Shows(p, {0.25f, 0.5f, 0.75f, 0.6f}, {200, 30, 20, 255}, 0.2, 50));
  EXPECT_TRUE(Shows(p, {0.42f, 0.68f, 0.58f, 0.78f}, {200, 170, 20, 255}, 0.8, 50));
  // "Level 1" in white on the top bar; the bar half filled in green, its other half black.
  EXPECT_TRUE(Shows(p, {0.25f, 0.88f, 0.75f, 0.98f}, kWhite, 0.05, 40));
  EXPECT_TRUE(Shows(p, {0.0f, 0.88f, 0.2f, 0.98f}, {40, 40, 85, 255}, 0.9, 30));
  EXPECT_TRUE(Shows(p, {0.15f, 0.09f, 0.45f, 0.12f}, {25, 230, 50, 255}, 0.95, 20));
  EXPECT_TRUE(Shows(p, {0.55f, 0.09f, 0.85f, 0.12f}, kBlack, 0.95, 10));
  // The image under a fully faded canvas group is not drawn.
  EXPECT_TRUE(ShowsNoMore(p, kWholeScreen, kMagenta, 0.001));

  const RenderStats& s = renderer_->stats();
  // An exact count tied to the scene's content: adding a mesh changes it, while the number of
  // batches below should stay the same as long as the mesh is shared.
  EXPECT_EQ(s.meshInstances, 23);
  EXPECT_EQ(s.meshBatches, 2) << "one draw per layer of the cube mesh";
  EXPECT_LE(s.drawCalls, 8);
  EXPECT_EQ(ErrorCount(), 0);
}

// The three colours belong to three separate materials, so a single batch is possible only if the
// colour is given per instance and not per draw.
TEST_F(Renderer, FiveThousandCubesOfThreeColoursAreOneDraw) {
  HeadOnCamera();
  Material* colours[3] = {Keep(std::make_unique<Material>()), Keep(std::make_unique<Material>()),
                          Keep(std::make_unique<Material>())};
  // The columns pick their colour by integer division, i * 3 / 100: 0 to 33 are red, 34 to 66
  // green and 67 to 99 blue. The rows run from -4.9 to 4.9 in steps of 0.2, so with their own
  // height they fill the view from -5 to 5 without gaps.
  colours[0]->SetColor(Color::red);
  colours[1]->SetColor(Color::green);
  colours[2]->SetColor(Color::blue);
  // 100 x 50 cubes over the whole view (5.625 x 10 units); thirds of the columns red, green, blue.
  for (int i = 0; i < 100; ++i)
    for (int j = 0; j < 50; ++j)
      Cube({-2.8125f + 0.05625f * (static_cast<float>(i) + 0.5f), -4.9f + 0.2f * static_cast<float>(j), 0.0f},
           {0.05625f, 0.2f, 0.05f}, colours[i * 3 / 100]);
  const Picture p = Shot();
  const RenderStats& s = renderer_->stats();
  EXPECT_EQ(s.meshInstances, 5000);
  EXPECT_EQ(s.meshBatches, 1);
  EXPECT_LE(s.drawCalls, 2);
  // The colours change at 0.34 and 0.67 of the width. The three regions stop short of those edges,
  // so nearly every pixel must match.
  EXPECT_TRUE(Shows(p, {0.02f, 0.1f, 0.3f, 0.9f}, kRed, 0.99, 8));
  EXPECT_TRUE(Shows(p, {0.36f, 0.1f, 0.64f, 0.9f}, kGreen, 0.99, 8));
  EXPECT_TRUE(Shows(p, {0.7f, 0.1f, 0.98f, 0.9f}, kBlue, 0.99, 8));
}

struct MaterialCase {
  const char* name;
  // A plain function pointer, so the lambdas can't capture anything and get all they need as
  // parameters. It runs after the cube is made and before the shot.
  void (*setUp)(Material& m, MeshRenderer& r, Texture2D& yellow);
  Color32 seen;
};

TEST_F(Renderer, MaterialValuesColourTheMesh) {
  const MaterialCase cases[] = {
      {"main colour", [](Material& m, MeshRenderer&, Texture2D&) { m.SetColor(Color::red); }, kRed},
      {"_BaseColor", [](Material& m, MeshRenderer&, Texture2D&) { m.SetColor("_BaseColor", Color::blue); }, kBlue},
      {"_Albedo at HDR strength",
       [](Material& m, MeshRenderer&, Texture2D&) {
         // Parts above 1 must end at full brightness and not wrap or darken the rest: 4 in each
         // part shows as white, and 2.6 in red alone, in the next case, as pure red.
         m.SetColor("_Albedo", Color{4, 4, 4, 4});
       },
       kWhite},
      {"the dissolve's red flash",
       [](Material& m, MeshRenderer&, Texture2D&) {
         m.SetColor("_Albedo", Color{2.6f, 0, 0, 2.6f});
       },
       kRed},
      {"property block over the material",
       [](Material& m, MeshRenderer& r, Texture2D&) {
         // The material is red on purpose: green on screen then proves that the block wins over
         // it.
         m.SetColor(Color::red);
         MaterialPropertyBlock block;
         block.SetColor("_Color", Color::green);
         r.SetPropertyBlock(block);
       },
       kGreen},
      {"main texture", [](Material& m, MeshRenderer&, Texture2D& t) { m.SetMainTexture(&t); }, {255, 255, 0, 255}},
      {"dissolved below its bottom", [](Material& m, MeshRenderer&, Texture2D&) { m.SetFloat("_CutoffHeight", -3.0f); },
       kBlack},
      {"dissolve above its top", [](Material& m, MeshRenderer&, Texture2D&) { m.SetFloat("_CutoffHeight", 3.0f); },
       kWhite},
  };
  HeadOnCamera();
  Texture2D yellow(2, 2);
  for (auto& px : yellow.pixels()) px = Color32{255, 255, 0, 255};
  for (const MaterialCase& c : cases) {
    SCOPED_TRACE(c.name);
    Material* m = Keep(std::make_unique<Material>());
    // The cube reaches from -2 to 2, so a cutoff of -3 lies below all of it and one of 3 above all
    // of it. The region checked covers about -0.56 to 0.56 across and -1 to 1 up, well inside the
    // front face.
    MeshRenderer* r = Cube({0, 0, 0}, {4, 4, 4}, m);
    c.setUp(*m, *r, yellow);
    const Picture p = Shot();
    EXPECT_TRUE(Shows(p, {0.4f, 0.4f, 0.6f, 0.6f}, c.seen, 0.98, 6));
    // Each case puts its cube in the same place, so the last one has to be gone at once, before
    // the next shot.
    Object::DestroyImmediate(r->gameObject());
  }
}

TEST_F(Renderer, UnlitMaterialsIgnoreTheLight) {
  HeadOnCamera();
  Light* light = Light::allLights().front();
  // After a quarter turn about y the light runs along x, parallel to the front faces, and adds
  // nothing to them.
  light->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});  // grazing the faces the camera sees
  Material* lit = Keep(std::make_unique<Material>("Lit"));
  Material* unlit = Keep(std::make_unique<Material>("Unlit"));
  lit->SetColor(Color::red);
  unlit->SetColor(Color::red);
  Cube({-1.5f, 0, 0}, {2, 2, 2}, lit);
  Cube({1.5f, 0, 0}, {2, 2, 2}, unlit);
  const Picture p = Shot();
  // 115 of 255 is about 0.45 of the red, which is what a lit face keeps without direct light. The
  // unlit cube beside it must still show the full 255.
  EXPECT_TRUE(Shows(p, {0.15f, 0.45f, 0.3f, 0.55f}, {115, 0, 0, 255}, 0.98, 6)) << "the ambient share only";
  EXPECT_TRUE(Shows(p, {0.7f, 0.45f, 0.85f, 0.55f}, kRed, 0.98, 6));
}

TEST_F(Renderer, ParticlesAndWorldTextsFaceTheCameraBehindNearerMeshes) {
  HeadOnCamera();
  GameObject* effect = World::Current()->CreateGameObject("Effect");
  effect->transform()->SetPosition({0.0f, -2.0f, 0.0f});
  auto* particles = effect->AddComponent<ParticleSystem>();
  // Without automatic play, and with no speed, Emit(1) leaves exactly one dot resting at the
  // effect's position, so its place on screen can be worked out.
  particles->main.playOnAwake = false;
  particles->main.startSpeed = 0.0f;
  particles->main.startSize = 3.0f;
  particles->main.startColor = Color::red;
  particles->Emit(1);
  GameObject* label = World::Current()->CreateGameObject("Gate value");
  label->transform()->SetPosition({0.0f, 2.5f, 0.0f});
  auto* text = label->AddComponent<TextMesh>();
  text->SetText("+12");
  text->SetCharacterSize(2.0f);
  text->SetColor(Color::green);
  // A second text hidden behind a cube nearer the camera.
  GameObject* hidden = World::Current()->CreateGameObject("Hidden value");
  hidden->transform()->SetPosition({0.0f, 0.0f, 5.0f});
  auto* behind = hidden->AddComponent<TextMesh>();
  behind->SetText("999");
  behind->SetColor(Color::blue);
  // The camera is at z = -10, so the cube's front face is 11.5 units away and the hidden text 15.
  // The cube covers 2 units to each side and 0.75 up and down around the text, so any blue on
  // screen means the depth was ignored.
  Cube({0.0f, 0.0f, 2.0f}, {4.0f, 1.5f, 1.0f}, Keep(std::make_unique<Material>()));

  const Picture p = Shot();
  EXPECT_TRUE(Shows(p, {0.45f, 0.28f, 0.55f, 0.32f}, kRed, 0.99, 8)) << "the dot's middle, 2 units below";
  // The dot is 3 units wide, a radius of 1.5. This region is near the lower left corner of its
  // square, at least 1.35 units left and 1.1 below the middle, or about 1.74 away: outside the
  // circle, but mostly inside the square.
  EXPECT_TRUE(ShowsNoMore(p, {0.22f, 0.17f, 0.26f, 0.19f}, kRed, 0.01, 60)) << "a round dot, not its square";
  EXPECT_TRUE(Shows(p, {0.3f, 0.7f, 0.7f, 0.8f}, kGreen, 0.05, 60)) << "the text 2.5 units up";
  EXPECT_TRUE(ShowsNoMore(p, kWholeScreen, kBlue, 0.0001, 60));
  EXPECT_LE(renderer_->stats().uiBatches, 1);
}

TEST_F(Renderer, DissolveHidesWhatIsAboveTheCutoff) {
  HeadOnCamera();
  Material* m = Keep(std::make_unique<Material>());
  m->SetFloat("_CutoffHeight", 0.0f);
  Cube({0, 0, 0}, {4, 4, 4}, m);
  const Picture p = Shot();
  // The cutoff at y = 0 falls on the middle of the screen. The regions stop at 0.48 and start
  // again at 0.52, which leaves 0.2 units on each side for the edge itself.
  EXPECT_TRUE(Shows(p, {0.4f, 0.4f, 0.6f, 0.48f}, kWhite, 0.98, 6));
  EXPECT_TRUE(Shows(p, {0.4f, 0.52f, 0.6f, 0.6f}, kBlack, 0.98, 6));
}

TEST_F(Renderer, CanvasDrawsInTheToolkitsOrderWithGroupsFillsAndSprites) {
  RectTransform* canvas = OverlayCanvas();
  // Later siblings cover earlier ones: blue over red where they overlap.
  Element(canvas, "Red", {0.0f, 0.75f}, {0.6f, 1.0f})->gameObject()->AddComponent<Image>()->SetColor(Color::red);
  // Red ends at 0.6 and blue starts at 0.4, so the strip between them tells the order; it is
  // checked from 0.45 to 0.55.
  Element(canvas, "Blue", {0.4f, 0.75f}, {1.0f, 1.0f})->gameObject()->AddComponent<Image>()->SetColor(Color::blue);
  // A white image under a half-faded group reads mid grey.
  RectTransform* faded = Element(canvas, "Faded", {0.0f, 0.5f}, {0.5f, 0.75f});
  // White at half alpha over the black backdrop gives 127.5, hence the 128 expected below with a
  // little tolerance.
  faded->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Element(faded, "White", {0, 0}, {1, 1})->gameObject()->AddComponent<Image>();
  // A radial fill of a quarter from the bottom, clockwise: the lower-left quadrant.
  auto* radial = Element(canvas, "Radial", {0.5f, 0.5f}, {1.0f, 0.75f})->gameObject()->AddComponent<Image>();
  radial->SetType(Image::Type::Filled);
  radial->SetFillMethod(Image::FillMethod::Radial360);
  // The image's centre is at (0.75, 0.625), so the filled quarter spans 0.5 to 0.75 across and 0.5
  // to 0.625 up. The right half and the upper left quarter must stay black, which catches a wrong
  // starting side or direction.
  radial->SetFillAmount(0.25f);
  radial->SetColor(Color::green);
  // A sprite of two pixels, red on the left and blue on the right.
  Texture2D picture(2, 1);
  picture.SetPixel(0, 0, Color::red);
  picture.SetPixel(1, 0, Color::blue);
  Sprite sprite;
  sprite.texture = &picture;
  // The two pixels are stretched over the whole width, and the checks look only at the outer
  // fifths, where blending between the pixels would not matter.
  sprite.rect = Rect{0, 0, 2, 1};
  Element(canvas, "Sprite", {0.0f, 0.0f}, {1.0f, 0.5f})->gameObject()->AddComponent<Image>()->SetSprite(&sprite);

  const Picture p = Shot();
  EXPECT_TRUE(Shows(p, {0.05f, 0.8f, 0.35f, 0.95f}, kRed, 0.99, 4));
  EXPECT_TRUE(Shows(p, {0.45f, 0.8f, 0.55f, 0.95f}, kBlue, 0.99, 4));
  EXPECT_TRUE(Shows(p, {0.05f, 0.55f, 0.45f, 0.7f}, {128, 128, 128, 255}, 0.99, 3));
  EXPECT_TRUE(Shows(p, {0.52f, 0.51f, 0.74f, 0.62f}, kGreen, 0.99, 4));
  EXPECT_TRUE(Shows(p, {0.76f, 0.51f, 0.98f, 0.74f}, kBlack, 0.99, 4));
  EXPECT_TRUE(Shows(p, {0.52f, 0.63f, 0.74f, 0.74f}, kBlack, 0.99, 4));
  EXPECT_TRUE(Shows(p, {0.0f, 0.05f, 0.2f, 0.45f}, kRed, 0.99, 8));
  EXPECT_TRUE(Shows(p, {0.8f, 0.05f, 1.0f, 0.45f}, kBlue, 0.99, 8));
}

TEST_F(Renderer, CircleMaskDarkensAllButItsHole) {
  RectTransform* canvas = OverlayCanvas();
  // A black backdrop would hide a dark mask, so it is turned white; half-transparent black over it
  // then reads 128.
  canvas->GetChild(0)->gameObject()->GetComponent<Image>()->SetColor(Color::white);
  Material* mask = Keep(CircleMaskMaterial::Create());
  mask->SetColor(Color{0.0f, 0.0f, 0.0f, 0.5f});
  // The centre is given in pixels from the canvas's middle, with y up: (270, 480) plus (0, 240) is
  // (270, 720), or 0.75 of the height.
  mask->SetVector(CircleMaskMaterial::kCenter, Vec4(0.0f, 240.0f, 0.0f, 0.0f));  // above the canvas's centre
  mask->SetFloat(CircleMaskMaterial::kSlider, 100.0f);
  Element(canvas, "Mask", {0, 0}, {1, 1})->gameObject()->AddComponent<Image>()->SetMaterial(mask);
  const Picture p = Shot();
  // The hole: around (270, 720) in pixels; the rest half darkened.
  EXPECT_TRUE(Shows(p, {0.45f, 0.72f, 0.55f, 0.78f}, kWhite, 0.99, 3));
  EXPECT_TRUE(Shows(p, {0.0f, 0.0f, 1.0f, 0.5f}, {128, 128, 128, 255}, 0.99, 3));
  EXPECT_TRUE(Shows(p, {0.0f, 0.72f, 0.2f, 0.78f}, {128, 128, 128, 255}, 0.99, 3));
}

TEST_F(Renderer, CameraCanvasDrawsInItsCameraUnderTheOverlay) {
  Camera* camera = HeadOnCamera(false);
  GameObject* go = World::Current()->CreateGameObject("CameraCanvas", true);
  auto* canvas = go->AddComponent<Canvas>();
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  canvas->SetPlaneDistance(5.0f);
  // The canvas needs a step to get its size before the child is stretched over it, as in
  // OverlayCanvas.
  runtime_->Step();
  Element(static_cast<RectTransform*>(go->transform()), "Green", {0, 0}, {1, 1})
      ->gameObject()
      ->AddComponent<Image>()
      ->SetColor(Color::green);
  RectTransform* overlay = OverlayCanvas();
  // The black backdrop would cover the camera's canvas completely, so it is switched off.
  overlay->GetChild(0)->gameObject()->GetComponent<Image>()->SetEnabled(false);
  Element(overlay, "Top", {0.0f, 0.5f}, {1.0f, 1.0f})->gameObject()->AddComponent<Image>()->SetColor(Color::red);
  const Picture p = Shot();
  EXPECT_TRUE(Shows(p, kLowerHalf, kGreen, 0.99, 4));
  // The green image fills this half too, so red here shows that the overlay is drawn last.
  EXPECT_TRUE(Shows(p, kUpperHalf, kRed, 0.99, 4));
}

TEST_F(Renderer, TextsDrawInTheirColourAndAlignment) {
  RectTransform* canvas = OverlayCanvas();
  auto* left = Element(canvas, "Left", {0.0f, 0.5f}, {1.0f, 1.0f})->gameObject()->AddComponent<Text>();
  left->SetText("Level 1");
  left->SetFontSize(120);
  left->SetAlignment(TextAnchor::UpperLeft);
  auto* right = Element(canvas, "Right", {0.0f, 0.0f}, {1.0f, 0.5f})->gameObject()->AddComponent<Text>();
  // The text's own colour is never set, so the green can come only from the tag.
  right->SetText("<color=#00FF00>+12</color>");
  right->SetFontSize(120);
  right->SetAlignment(TextAnchor::LowerRight);
  const Picture p = Shot();
  EXPECT_TRUE(Shows(p, {0.0f, 0.88f, 0.5f, 1.0f}, kWhite, 0.1, 40)) << "upper left, white";
  // The left text's rectangle reaches down to 0.5, so white below 0.85 would mean it was centred
  // or set at the bottom.
  EXPECT_TRUE(ShowsNoMore(p, {0.0f, 0.5f, 1.0f, 0.85f}, kWhite, 0.001, 40));
  EXPECT_TRUE(Shows(p, {0.5f, 0.0f, 1.0f, 0.12f}, kGreen, 0.08, 40)) << "lower right, the tag's green";
  EXPECT_TRUE(ShowsNoMore(p, {0.0f, 0.0f, 0.4f, 0.5f}, kGreen, 0.001, 40));
  EXPECT_EQ(renderer_->stats().uiBatches, 1) << "the backdrop and every glyph from the one atlas";
}

TEST_F(Renderer, PicturesAndTextsOfAWindowShareOneDraw) {
  RectTransform* canvas = OverlayCanvas();
  // Three small pictures of their own, texts between them, and one picture too big for the atlas.
  std::vector<std::unique_ptr<Texture2D>> pictures;
  std::vector<std::unique_ptr<Sprite>> sprites;
  const Color colours[4] = {Color::red, Color::green, Color::blue, Color::white};
  for (int i = 0; i < 4; ++i) {
    // The fourth picture is the one too big for the atlas; the other three are 8 by 8.
    const int size = i == 3 ? 600 : 8;
    pictures.push_back(std::make_unique<Texture2D>(size, size));
    for (auto& px : pictures.back()->pixels()) px = colours[i].ToColor32();
    sprites.push_back(std::make_unique<Sprite>());
    // The sprite holds a plain pointer to the texture. Both vectors store unique_ptr, so the
    // addresses stay valid as they grow, and both outlive the shot.
    sprites.back()->texture = pictures.back().get();
    sprites.back()->rect = Rect{0, 0, static_cast<float>(size), static_cast<float>(size)};
    // The rows start at 0, 0.25, 0.5 and 0.75 and are 0.2 high, so a strip of backdrop separates
    // them.
    const float y = 0.25f * static_cast<float>(i);
    Element(canvas, "Picture", {0.0f, y}, {0.5f, y + 0.2f})
        ->gameObject()
        ->AddComponent<Image>()
        ->SetSprite(sprites.back().get());
    auto* text = Element(canvas, "Text", {0.5f, y}, {1.0f, y + 0.2f})->gameObject()->AddComponent<Text>();
    text->SetText(std::to_string(i));
    text->SetFontSize(80);
  }
  const Picture p = Shot();
  for (int i = 0; i < 4; ++i) {
    const float y = 0.25f * static_cast<float>(i);
    EXPECT_TRUE(Shows(p, {0.0f, y, 0.5f, y + 0.2f}, colours[i].ToColor32(), 0.99, 4)) << i;
  }
  // The order is picture, text, picture, text and so on. The first three pairs share the atlas,
  // the big picture breaks the run, and the last text needs the atlas again. Drawing out of order
  // to save a batch could change what covers what.
  EXPECT_EQ(renderer_->stats().uiBatches, 3) << "the atlas, the big picture's own texture, the atlas again";
}

TEST_F(Renderer, MissingFontAndMissingPictureShowAPlaceholderAndSayItOnce) {
  RectTransform* canvas = OverlayCanvas();
  auto* text = Element(canvas, "Text", {0.0f, 0.5f}, {1.0f, 1.0f})->gameObject()->AddComponent<Text>();
  text->SetText("Level 1");
  text->SetFontSize(120);
  text->SetFont("Fonts/NoSuchFont");
  Sprite empty;
  empty.SetName("Lost");
  Element(canvas, "Lost", {0.0f, 0.0f}, {1.0f, 0.5f})->gameObject()->AddComponent<Image>()->SetSprite(&empty);
  // The first picture is thrown away. Drawing the same things twice makes a message that repeats
  // with each frame show up as a count above 1.
  Shot();
  const Picture p = Shot();
  EXPECT_TRUE(Shows(p, {0.0f, 0.88f, 0.6f, 1.0f}, kWhite, 0.05, 40)) << "the default font stands in";
  // Only about half of the squares are magenta, so the share asked for is 0.4 and not close to 1.
  EXPECT_TRUE(Shows(p, {0.0f, 0.0f, 1.0f, 0.5f}, kMagenta, 0.4, 4)) << "magenta and black squares";
  int fontLines = 0, pictureLines = 0;
  for (const auto& e : log_->Entries()) {
    // The comparison adds 1 for each entry that names the font and 0 otherwise.
    fontLines += e.text.find("Fonts/NoSuchFont") != std::string::npos;
    pictureLines += e.text.find("\"Lost\"") != std::string::npos;
  }
  EXPECT_EQ(fontLines, 1);
  EXPECT_EQ(pictureLines, 1);
}

TEST_F(Renderer, TinyAndRestoredWindowsKeepDrawing) {
  RectTransform* canvas = OverlayCanvas();
  Element(canvas, "Red", {0.0f, 0.0f}, {1.0f, 1.0f})->gameObject()->AddComponent<Image>()->SetColor(Color::red);
  SDL_SetWindowSize(window_->sdl(), 1, 1);
  // The new size reaches the program through window events, so a few frames run before the picture
  // is taken.
  runtime_->Run(3);
  const Picture tiny = Shot();
  // The window system may refuse a size of 1 by 1 and keep a small minimum, so the test accepts up
  // to 8 pixels and compares Screen with the width it really got.
  EXPECT_LE(tiny.width(), 8);
  EXPECT_EQ(Screen::width(), tiny.width());
  SDL_SetWindowSize(window_->sdl(), 300, 500);
  runtime_->Run(2);
  const Picture back = Shot();
  EXPECT_EQ(back.width(), 300);
  EXPECT_EQ(back.height(), 500);
  // The red image is anchored to all four edges, so it fills the picture only if the canvas was
  // laid out again after the window grew.
  EXPECT_TRUE(Shows(back, kWholeScreen, kRed, 0.99, 4)) << "the canvas follows the new size";
  EXPECT_EQ(ErrorCount(), 0);
}

// Draws one label in the debug overlay.
class RedLabel : public MonoBehaviour {
protected:
  void OnGUI() override {
    GuiStyle style;
    style.fontSize = 60;
    style.textColor = Color::red;
    // The rectangle's y counts down from the top, unlike the regions in the checks: y = 10 puts
    // the text within about the top 80 pixels, which is above 0.92 of a 960-pixel screen.
    Gui::Label(Rect{30.0f, 10.0f, 500.0f, 400.0f}, "60", style);
  }
};

TEST_F(Renderer, DebugOverlayLabelsDrawAtTheTopLeft) {
  OverlayCanvas();
  World::Current()->CreateGameObject("Fps")->AddComponent<RedLabel>();
  runtime_->Step();
  const Picture p = Shot();
  EXPECT_TRUE(Shows(p, {0.05f, 0.92f, 0.3f, 0.99f}, kRed, 0.05, 60));
  // If y were taken from the bottom, the label would appear down here.
  EXPECT_TRUE(ShowsNoMore(p, {0.0f, 0.0f, 1.0f, 0.8f}, kRed, 0.001, 60));
}

}  // namespace
}  // namespace engine::test
