/*
 * Checks how anchors, offsets, pivots and size deltas turn into rects and world positions, and
 * what happens to them when a parent grows, an element is reparented or copied, or the screen is
 * resized. Elements are hung on the UiTestScene canvas with AddRect. ExpectRect then measures the
 * rect relative to the element's own pivot, and ExpectPoint measures world points, which here are
 * screen pixels counted from the bottom-left corner.
 */
#include "engine/core/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Instantiate.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3f);
  EXPECT_NEAR(r.y, y, 1e-3f);
  EXPECT_NEAR(r.width, w, 1e-3f);
  EXPECT_NEAR(r.height, h, 1e-3f);
}

// Only x and y are compared; z is ignored.
void ExpectPoint(Vec3 p, float x, float y) {
  EXPECT_NEAR(p.x, x, 1e-2f);
  EXPECT_NEAR(p.y, y, 1e-2f);
}

// The `true` asks Create for a RectTransform, which the cast relies on. SetParent with false keeps
// the anchored values as they are instead of holding the world position.
RectTransform* AddRect(const char* name, Transform* parent) {
  GameObject* go = GameObject::Create(name, true);
  go->transform()->SetParent(parent, false);
  return static_cast<RectTransform*>(go->transform());
}

class RectLayoutTest : public ::testing::Test {
protected:
  UiTestScene scene;  // 1080 x 1920 screen, reference 1080 x 1920: one canvas unit per pixel
};

TEST_F(RectLayoutTest, StretchAnchorsSpanTheParentLessTheOffsets) {
  RectTransform* panel = AddRect("Panel", scene.canvas->transform());
  panel->SetAnchorMin({0.0f, 0.0f});
  panel->SetAnchorMax({1.0f, 1.0f});
  panel->SetOffsetMin({40.0f, 100.0f});
  panel->SetOffsetMax({-40.0f, -300.0f});
  // Width is 1080 - 40 - 40 = 1000 and height is 1920 - 100 - 300 = 1520. The pivot is left at the
  // centre, so the rect starts at (-500, -760).
  ExpectRect(panel->rect(), -500.0f, -760.0f, 1000.0f, 1520.0f);
  Vec3 corners[4];
  panel->GetWorldCorners(corners);
  // Corners run bottom-left, top-left, top-right, bottom-right; the top edge is at 1920 - 300 =
  // 1620.
  ExpectPoint(corners[0], 40.0f, 100.0f);
  ExpectPoint(corners[1], 40.0f, 1620.0f);
  ExpectPoint(corners[2], 1040.0f, 1620.0f);
  ExpectPoint(corners[3], 1040.0f, 100.0f);

  // A bar stretched along the panel's top edge, 80 high, hanging from it.
  RectTransform* bar = AddRect("Bar", panel);
  bar->SetAnchorMin({0.0f, 1.0f});
  bar->SetAnchorMax({1.0f, 1.0f});
  bar->SetPivot({0.5f, 1.0f});
  bar->SetSizeDelta({-20.0f, 80.0f});
  // The x anchors are stretched, so -20 is added to the panel's width of 1000. The y anchors
  // coincide, so 80 is the height itself. With the pivot on the top edge, y runs from -80 to 0.
  ExpectRect(bar->rect(), -490.0f, -80.0f, 980.0f, 80.0f);
  ExpectPoint(bar->transform()->position(), 540.0f, 1620.0f);

  // Growing the panel keeps the bar on its top edge.
  panel->SetOffsetMax({-40.0f, -100.0f});
  ExpectPoint(bar->position(), 540.0f, 1820.0f);
  ExpectRect(bar->rect(), -490.0f, -80.0f, 980.0f, 80.0f);
}

TEST_F(RectLayoutTest, WorldPositionAndAnchoredPositionMoveTogether) {
  RectTransform* corner = AddRect("Corner", scene.canvas->transform());
  corner->SetAnchorMin({1.0f, 0.0f});
  corner->SetAnchorMax({1.0f, 0.0f});
  corner->SetAnchoredPosition({-100.0f, 50.0f});
  ExpectPoint(corner->position(), 980.0f, 50.0f);  // the screen point of its pivot

  corner->SetPosition({500.0f, 700.0f, 0.0f});
  // The anchor is the canvas's bottom-right corner, (1080, 0), so x becomes 500 - 1080 = -580.
  EXPECT_NEAR(corner->anchoredPosition().x, -580.0f, 1e-3f);
  EXPECT_NEAR(corner->anchoredPosition().y, 700.0f, 1e-3f);
  corner->Translate({10.0f, 0.0f, 0.0f}, Space::World);
  EXPECT_NEAR(corner->anchoredPosition().x, -570.0f, 1e-3f);
}

TEST_F(RectLayoutTest, ReparentingKeepsTheAnchoredLayoutOrTheWorldPositionWhenAsked) {
  // A template-like element anchored to its parent's top, placed while it had no parent.
  RectTransform* header = static_cast<RectTransform*>(GameObject::Create("Header", true)->transform());
  header->SetAnchorMin({0.5f, 1.0f});
  header->SetAnchorMax({0.5f, 1.0f});
  header->SetAnchoredPosition({0.0f, -100.0f});
  header->SetParent(scene.canvas->transform(), false);
  EXPECT_EQ(header->anchoredPosition(), Vec2(0.0f, -100.0f));
  ExpectPoint(header->position(), 540.0f, 1820.0f);

  RectTransform* box = AddRect("Box", scene.canvas->transform());
  box->SetAnchoredPosition({200.0f, 0.0f});
  header->SetParent(box, true);
  ExpectPoint(header->position(), 540.0f, 1820.0f);
  // The box is centred at 540 + 200 = 740, and the header's anchor is the middle of its top edge:
  // 540 - 740 = -200 and 1820 - 1010 = 810.
  EXPECT_NEAR(header->anchoredPosition().x, -200.0f, 1e-3f);
  EXPECT_NEAR(header->anchoredPosition().y, 810.0f, 1e-3f);  // box top is at 1010
}

TEST_F(RectLayoutTest, InstantiatedCopiesUnderTheCanvasKeepTheirLayout) {
  RectTransform* source = AddRect("Item", scene.canvas->transform());
  source->SetAnchorMin({0.0f, 1.0f});
  source->SetAnchorMax({0.0f, 1.0f});
  source->SetAnchoredPosition({60.0f, -60.0f});
  source->SetSizeDelta({120.0f, 120.0f});
  GameObject* copy = Instantiate(source->gameObject(), scene.canvas->transform());
  auto* rect = static_cast<RectTransform*>(copy->transform());
  EXPECT_EQ(rect->anchoredPosition(), Vec2(60.0f, -60.0f));
  EXPECT_EQ(rect->sizeDelta(), Vec2(120.0f, 120.0f));
  // The anchor is the canvas's top-left corner, (0, 1920), so the copy's pivot lies at 1920 - 60 =
  // 1860.
  ExpectPoint(rect->position(), 60.0f, 1860.0f);
}

TEST(RootCanvasLayout, FollowsTheScreenSizeAtTheNextFrame) {
  UiTestScene scene;
  RectTransform* topBar = AddRect("Top", scene.canvas->transform());
  topBar->SetAnchorMin({0.0f, 1.0f});
  topBar->SetAnchorMax({1.0f, 1.0f});
  topBar->SetPivot({0.5f, 1.0f});
  topBar->SetSizeDelta({0.0f, 100.0f});
  Screen::SetResolution(1080, 2340);
  // The canvas takes up the new resolution while a frame runs, so this must come before the
  // checks.
  scene.runtime().Step();
  // Width matched (match 0): one unit per pixel; the canvas is 2340 units high.
  ExpectRect(scene.rootRect()->rect(), -540.0f, -1170.0f, 1080.0f, 2340.0f);
  ExpectPoint(topBar->position(), 540.0f, 2340.0f);
}

}  // namespace
}  // namespace engine
