/*
 * Checks how screen and world positions turn into coordinates of the UI root, measured from its
 * centre. The fixture hands the root to UI::Initialize, from which the canvas, rectangle and UI
 * camera are then obtained. Tests fix the resolution, scale factor or cameras so that the expected
 * points can be worked out by hand. ScreenToUGUI needs no camera, WorldToUGUI goes through the
 * main camera and WorldToCanvas through the one found under the root.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "game/core/Extend.h"
#include "game/ui/framework/UI.h"
#include "tests/game/ui/framework/UiFrameworkTest.h"

namespace ui_test {
namespace {

using ORLEQ::UIFramework::UI;

class CanvasConversionTest : public UiFrameworkTest {
protected:
  void SetUp() override {
    UiFrameworkTest::SetUp();
    canvas_ = uiRoot_->GetComponent<engine::Canvas>();
    UI::Initialize(uiRoot_);
  }

  // An orthographic camera looking along +z whose view is `halfHeight` units above and below.
  static engine::Camera* AddCamera(const char* name, engine::Transform* parent, engine::Vec3 position,
                                   float halfHeight) {
    engine::GameObject* go = engine::GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(position);
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(halfHeight);
    return camera;
  }

  engine::Canvas* canvas_ = nullptr;
};

TEST_F(CanvasConversionTest, InitializeTakesTheRootsCanvasAndRectangle) {
  EXPECT_EQ(UI::Root(), uiRoot_);
  EXPECT_EQ(UI::Canvas(), canvas_);
  EXPECT_EQ(UI::Rect(), uiRoot_->transform());
  UI::Initialize(nullptr);
  EXPECT_EQ(UI::Canvas(), nullptr);
  EXPECT_EQ(UI::Rect(), nullptr);
  EXPECT_EQ(UI::UICamera(), nullptr);
}

TEST_F(CanvasConversionTest, TheUICameraIsTheFirstOnTheRootOrAnActiveDescendant) {
  EXPECT_EQ(UI::UICamera(), nullptr);
  // Added first, so it would be the one found if inactive objects were searched; the null answer
  // above must not have been kept either.
  engine::Camera* hidden = AddCamera("Hidden", uiRoot_->transform(), {0, 0, -100}, 960);
  hidden->gameObject()->SetActive(false);
  engine::Camera* shown = AddCamera("Shown", uiRoot_->transform(), {0, 0, -100}, 960);
  // An empty cache looks again.
  EXPECT_EQ(UI::UICamera(), shown);
  hidden->gameObject()->SetActive(true);
  EXPECT_EQ(UI::UICamera(), shown);  // kept once found
}

TEST_F(CanvasConversionTest, ScreenToUGUIMeasuresInUnitsOfTheUIRoot) {
  // A half-size screen shown at scale 0.5 gives a 1080 x 1920 root.
  engine::Screen::SetResolution(540, 960);
  // Pixel distances are divided by this factor: (405, 240) is (135, -240) from the centre (270,
  // 480), and dividing by 0.5 gives (270, -480).
  canvas_->SetScaleFactor(0.5f);
  const struct {
    engine::Vec2 screen;
    engine::Vec2 canvas;
  } cases[] = {
      {{270, 480}, {0, 0}},
      {{0, 0}, {-540, -960}},
      {{540, 960}, {540, 960}},
      {{405, 240}, {270, -480}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Extend::ScreenToUGUI(c.screen), c.canvas) << c.screen.x << "," << c.screen.y;
    EXPECT_EQ(Extend::ScreenToUGUI(c.screen), Extend::ScreenToUGUI(c.screen, UI::Rect()));
  }
}

TEST_F(CanvasConversionTest, WorldToUGUIProjectsThroughTheMainCameraFromTheExactCentre) {
  // An odd width: the centre is 540.5 pixels, not the whole-pixel half of ScreenToUGUI.
  engine::Screen::SetResolution(1081, 1920);
  canvas_->UpdateRootLayout();
  engine::Camera* camera = AddCamera("Main Camera", nullptr, {0, 0, -10}, 5);
  camera->gameObject()->SetTag("MainCamera");
  ASSERT_EQ(engine::Camera::main(), camera);

  // The view is 10 units high on 1920 pixels, 192 pixels a unit, so y = 2.5 lands at 480. Depth
  // does not count for an orthographic camera, hence the 20.
  const struct {
    engine::Vec3 world;
    engine::Vec2 canvas;
  } cases[] = {
      {{0, 0, 0}, {0, 0}},
      {{0, 2.5f, 20}, {0, 480}},  // a quarter of the view's height above the centre
      {{0, -5, 0}, {0, -960}},
  };
  for (const auto& c : cases) {
    const engine::Vec2 canvas = Extend::WorldToUGUI(c.world);
    // A tolerance of 0.001 is far below half a pixel, so a centre rounded to 540 would fail.
    EXPECT_NEAR(canvas.x, c.canvas.x, 1e-3f) << c.world.y;
    EXPECT_NEAR(canvas.y, c.canvas.y, 1e-3f) << c.world.y;
  }
}

TEST_F(CanvasConversionTest, WorldToCanvasGivesThePointOfTheRootRectangleTheUICameraShows) {
  // The camera sits in front of the overlay root and sees exactly the screen.
  AddCamera("UICamera", uiRoot_->transform(), {0, 0, -100}, 960);
  const engine::Vec2 points[] = {{0, 0}, {100, 200}, {-540, -960}, {300, -50}};
  for (const engine::Vec2 point : points) {
    // A round trip: a point in the root's own coordinates goes out to the world and must come back
    // unchanged through the camera, within 0.01.
    const engine::Vec3 world = UI::Rect()->TransformPoint({point.x, point.y, 0.0f});
    const engine::Vec2 canvas = Extend::WorldToCanvas(world);
    EXPECT_NEAR(canvas.x, point.x, 1e-2f);
    EXPECT_NEAR(canvas.y, point.y, 1e-2f);
  }
}

}  // namespace
}  // namespace ui_test
