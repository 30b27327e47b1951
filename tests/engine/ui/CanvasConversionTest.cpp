/*
 * Checks the conversions between screen pixels, canvas units and world positions against numbers
 * worked out by hand. The scale factor links the first two: canvas units times scale give pixels.
 * On the scene's default canvas world positions are pixels, so the conversions take a null camera;
 * a canvas drawn through a camera needs that same camera passed to them. The parameterised test
 * maps corners and centre there and back for several screen sizes, and the later tests place
 * single elements and probe just inside and outside their edges.
 */
#include "engine/ui/RectTransformUtility.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/render/Camera.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

// A match of 0 takes the scale from the width, 1 from the height, and values between blend the
// two. A 1080 x 2340 screen gives 1080 / 1080 = 1 at match 0 and 2340 / 1920 = 1.21875 at match 1.
struct ScreenCase {
  const char* name;
  int width;
  int height;
  float match;
  float scale;  // expected canvas scale factor for the 1080 x 1920 reference
};
// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

class CanvasConversion : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CanvasConversion, CornersAndCentreMapBetweenScreenAndCanvas) {
  const ScreenCase& c = GetParam();
  UiTestScene scene(c.width, c.height);
  scene.scaler->SetMatchWidthOrHeight(c.match);
  // No frame runs in this test, so the layout is brought up to date by hand after the match
  // changes and before the scale is read.
  scene.canvas->UpdateRootLayout();
  EXPECT_NEAR(scene.canvas->scaleFactor(), c.scale, 1e-4f);

  RectTransform* root = scene.rootRect();
  const Rect r = root->rect();
  // The root covers the whole screen in canvas units: 720 x 1280 at scale 2/3 is 1080 x 1920, and
  // 1080 x 2340 at 1.21875 is about 886.15 x 1920.
  EXPECT_NEAR(r.width, c.width / c.scale, 1e-2f);
  EXPECT_NEAR(r.height, c.height / c.scale, 1e-2f);

  const float w = static_cast<float>(c.width);
  const float h = static_cast<float>(c.height);
  // Screen points count from the bottom left corner, local points from the centre, so on the
  // reference screen (0, 0) maps to (-540, -960).
  const struct {
    Vec2 screen;
    Vec2 local;
  } points[] = {{{0, 0}, {r.xMin(), r.yMin()}},
                {{w, h}, {r.xMax(), r.yMax()}},
                {{0, h}, {r.xMin(), r.yMax()}},
                {{w, 0}, {r.xMax(), r.yMin()}},
                {{w / 2, h / 2}, {0, 0}}};
  for (const auto& p : points) {
    Vec2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(root, p.screen, nullptr, local));
    EXPECT_NEAR(local.x, p.local.x, 1e-2f);
    EXPECT_NEAR(local.y, p.local.y, 1e-2f);
    // And back: the canvas point's world position is its screen point.
    const Vec3 world = root->TransformPoint({local.x, local.y, 0.0f});
    const Vec2 screen = RectTransformUtility::WorldToScreenPoint(nullptr, world);
    EXPECT_NEAR(screen.x, p.screen.x, 1e-2f);
    EXPECT_NEAR(screen.y, p.screen.y, 1e-2f);
  }
  Vec3 corners[4];
  root->GetWorldCorners(corners);
  EXPECT_NEAR(corners[2].x, w, 1e-2f);
  EXPECT_NEAR(corners[2].y, h, 1e-2f);
}

// The last argument turns each case's name into the test's suffix, which gtest requires to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasConversion,
                         ::testing::Values(ScreenCase{"Reference", 1080, 1920, 0.0f, 1.0f},
                                           ScreenCase{"SmallPhoneMatchWidth", 720, 1280, 0.0f, 720.0f / 1080.0f},
                                           ScreenCase{"TallPhoneMatchWidth", 1080, 2340, 0.0f, 1.0f},
                                           ScreenCase{"TallPhoneMatchHeight", 1080, 2340, 1.0f, 2340.0f / 1920.0f},
                                           // log-space blend: sqrt(1536/1080 * 2048/1920)
                                           ScreenCase{"TabletHalfway", 1536, 2048, 0.5f, 1.2316806f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasConversionTest, AnElementContainsTheScreenPointsInsideItsRectangleOnly) {
  UiTestScene scene(720, 1280);  // scale 2/3: a 300-unit box is 200 pixels
  Image* box = scene.Add("Box", {150.0f, 0.0f}, {300.0f, 300.0f});
  const RectTransform* rect = box->rectTransform();
  // The box's centre is 100 pixels right of the screen centre.
  const Vec2 screenCentre = RectTransformUtility::WorldToScreenPoint(nullptr, rect->position());
  EXPECT_NEAR(screenCentre.x, 460.0f, 1e-2f);
  EXPECT_NEAR(screenCentre.y, 640.0f, 1e-2f);
  // The box reaches 100 pixels each way from (460, 640), so it spans x 360 to 560 and y 540 to
  // 740. The probes lie one pixel inside or outside those edges.
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rect, {361.0f, 541.0f}));
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rect, {559.0f, 739.0f}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rect, {359.0f, 640.0f}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rect, {460.0f, 741.0f}));
  Vec2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {560.0f, 740.0f}, nullptr, local));
  EXPECT_NEAR(local.x, 150.0f, 1e-2f);
  EXPECT_NEAR(local.y, 150.0f, 1e-2f);
}

TEST(CanvasConversionTest, ACameraCanvasFillsItsCamerasViewAtThePlaneDistance) {
  UiTestScene scene;
  auto* camera = GameObject::Create("UICamera")->AddComponent<Camera>();
  // Moved and tilted, so the canvas has to follow the camera's position and rotation for the
  // points below to come out right.
  camera->transform()->SetPosition({0.0f, 5.0f, -20.0f});
  camera->transform()->SetEulerAngles({20.0f, 0.0f, 0.0f});
  scene.canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  scene.canvas->SetWorldCamera(camera);
  scene.canvas->SetPlaneDistance(10.0f);
  EXPECT_EQ(scene.canvas->eventCamera(), camera);

  Image* box = scene.Add("Box", {-300.0f, 500.0f}, {200.0f, 200.0f});
  // The box's world position is seen at the screen point of its canvas position.
  const Vec3 screen = camera->WorldToScreenPoint(box->transform()->position());
  // At scale 1 the box's centre is (540 - 300, 960 + 500) = (240, 1460), and its depth is the
  // plane distance. It reaches 100 pixels each way, so x = 330 is inside and 345 outside.
  EXPECT_NEAR(screen.x, 240.0f, 0.05f);
  EXPECT_NEAR(screen.y, 1460.0f, 0.05f);
  EXPECT_NEAR(screen.z, 10.0f, 1e-3f);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box->rectTransform(), {330.0f, 1550.0f}, camera));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box->rectTransform(), {345.0f, 1460.0f}, camera));

  Vec3 corners[4];
  scene.rootRect()->GetWorldCorners(corners);
  const Vec3 topRight = camera->WorldToScreenPoint(corners[2]);
  EXPECT_NEAR(topRight.x, 1080.0f, 0.05f);
  EXPECT_NEAR(topRight.y, 1920.0f, 0.05f);

  // Hit tests go through the camera too.
  const auto hits = scene.events->RaycastAll({240.0f, 1460.0f});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject->name(), "Box");
}

TEST(CanvasConversionTest, ImageNativeSizeIsTheSpritesPixelSize) {
  UiTestScene scene;
  Image* icon = scene.Add("Icon", {0.0f, 0.0f}, {10.0f, 10.0f});
  Sprite sprite;
  sprite.rect = Rect{0.0f, 0.0f, 64.0f, 32.0f};
  sprite.pixelsPerUnit = 200.0f;  // twice the canvas's 100 reference: half the size
  icon->SetSprite(&sprite);
  icon->SetNativeSize();
  // The sprite's 64 x 32 pixels are divided by 200 / 100 = 2, and the result replaces the 10 x 10
  // it was made with.
  EXPECT_EQ(icon->rectTransform()->sizeDelta(), Vec2(32.0f, 16.0f));
  icon->SetFillAmount(1.5f);
  EXPECT_EQ(icon->fillAmount(), 1.0f);
}

}  // namespace
}  // namespace engine
