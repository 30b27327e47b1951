// Presenting steps: the dialog's place and fade, the mask's hole around the target, the hit box
// tested through the ray from the UI camera's place, and the world presenter's arrows and reach.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CircleMaskMaterial.h"
#include "game/characters/MoveSelf.h"
#include "game/core/PlayerPrefsHelp.h"
#include "game/guide/Guide3DSystem.h"
#include "game/guide/OutScreenMark.h"
#include "game/ui/framework/UI.h"
#include "tests/game/guide/GuideTest.h"

namespace guide_test {
namespace {

using ORLEQ::Manager::Guide3DSystem;
using ORLEQ::Manager::GuideManager;

// Gives -1 while nothing has been saved. A saved value is the index of the next step, so 1 means
// that step 0 is done.
int Stored() { return PlayerPrefsHelp::GetInt(GuideManager::GuideIndexKey, -1); }

struct DialogCase {
  const char* name;
  GuideDialogDirection direction;
  float widthOffset;
  engine::Vec2 expected;
};
// GoogleTest finds this by its name and prints the case's name in messages instead of its raw
// bytes.
void PrintTo(const DialogCase& c, std::ostream* out) { *out << c.name; }

class GuideDialogPlacementTest : public GuideTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(GuideDialogPlacementTest, TheDialogSitsAtItsScreenSide) {
  const DialogCase c = GetParam();
  StartGuideScene();
  // The offset is static and outlives a single case, so each case sets its own value, 0 included,
  // before the dialog is placed.
  OutScreenMark::SetWidthOffset(c.widthOffset);
  Panel()
      ->transform()
      ->Find("Dialog/Bg")
      ->gameObject()
      ->GetComponent<engine::RectTransform>()
      ->SetSizeDelta({400, 300});
  // Comes after the size is set, because the expected places depend on a 400 x 300 background.
  Panel()->UpdateDialogPosition(c.direction);
  const engine::Vec2 position = Panel()->DialogControl()->anchoredPosition();
  EXPECT_FLOAT_EQ(position.x, c.expected.x);
  EXPECT_FLOAT_EQ(position.y, c.expected.y);
}

// The numbers are half the canvas less the dialog's full size: 1080 / 2 - 400 = 140 sideways and
// 1920 / 2 - 300 = 660 up or down. A margin of 50 pulls the left case inwards, from -140 to -90.
// Center and None both give the origin.
INSTANTIATE_TEST_SUITE_P(Directions, GuideDialogPlacementTest,
                         ::testing::Values(DialogCase{"Left", GuideDialogDirection::Left, 0, {-140, 0}},
                                           DialogCase{"Right", GuideDialogDirection::Right, 0, {140, 0}},
                                           DialogCase{"LeftWithMargin", GuideDialogDirection::Left, 50, {-90, 0}},
                                           DialogCase{"Up", GuideDialogDirection::Up, 0, {0, 660}},
                                           DialogCase{"Down", GuideDialogDirection::Down, 0, {0, -660}},
                                           DialogCase{"Center", GuideDialogDirection::Center, 0, {0, 0}},
                                           DialogCase{"None", GuideDialogDirection::None, 0, {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The reference layout on a smaller screen, as the 540 x 960 window shows it: the canvas is scaled
// to 1080 x 1920 and the dialog keeps its place on it, clear of the car in the middle.
class ScaledScreenGuideTest : public GuideTest {
protected:
  // Starts from the fixture's options so that the data folder stays in the test's temporary
  // directory; only the screen changes, to exactly half the reference size on both axes.
  engine::RuntimeOptions Options() const override {
    engine::RuntimeOptions options = GuideTest::Options();
    options.screenWidth = 540;
    options.screenHeight = 960;
    return options;
  }
};

TEST_F(ScaledScreenGuideTest, TheDialogKeepsItsPlaceOnTheScaledCanvas) {
  auto* scaler = uiRoot_->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  StartGuideScene();
  Step();  // the canvas takes its scaled size
  // An assertion, not an expectation, since the places below mean nothing if the canvas is still
  // 960 high.
  ASSERT_FLOAT_EQ(ORLEQ::UIFramework::UI::Rect()->rect().height, 1920.0f);
  Panel()
      ->transform()
      ->Find("Dialog/Bg")
      ->gameObject()
      ->GetComponent<engine::RectTransform>()
      ->SetSizeDelta({400, 300});
  const struct {
    GuideDialogDirection direction;
    engine::Vec2 expected;
  } cases[] = {{GuideDialogDirection::Up, {0, 660}},
               {GuideDialogDirection::Down, {0, -660}},
               {GuideDialogDirection::Left, {-140, 0}}};
  // One panel is moved through all three directions, so a place must not depend on the one before
  // it.
  for (const auto& c : cases) {
    Panel()->UpdateDialogPosition(c.direction);
    const engine::Vec2 position = Panel()->DialogControl()->anchoredPosition();
    EXPECT_FLOAT_EQ(position.x, c.expected.x) << static_cast<int>(c.direction);
    EXPECT_FLOAT_EQ(position.y, c.expected.y) << static_cast<int>(c.direction);
  }
  OutScreenMark::SetHeightOffset(50.0f);  // screen pixels: 100 canvas units here
  Panel()->UpdateDialogPosition(GuideDialogDirection::Up);
  // The margin comes off the earlier place: 660 - 100 = 560.
  EXPECT_FLOAT_EQ(Panel()->DialogControl()->anchoredPosition().y, 560.0f);
}

TEST_F(GuideTest, ABlankDialogStaysHiddenAndAWrittenOneFadesInToExactlyOne) {
  WindowTarget("A", {540, 400}, {200, 100});
  WindowTarget("B", {540, 800}, {200, 100});
  // Both steps name a dialog side, so the blank text alone must keep the first dialog hidden.
  WriteGuide({WindowStep("A", "0", "   ", "1"), WindowStep("B", "0", "Slide to steer", "2")});
  StartGuideScene();
  Step(3);
  EXPECT_FLOAT_EQ(Panel()->DialogGroupControl()->alpha(), 0.0f) << "only spaces: no dialog, even with a side";

  // This point is far from A's rectangle, yet the press ends the step, because the step is written
  // with ShowMaskOrBg 0.
  SetInput(engine::ScriptedInput().PointerDown(runtime_->frameCount() + 1, 700, 1300));
  // At 60 frames a second the 0.3 s delay between steps takes 18 frames, so 20 frames stop just
  // after the fade has begun.
  Step(20);
  EXPECT_EQ(Panel()->DialogContextControl()->text(), "Slide to steer");
  const float rising = Panel()->DialogGroupControl()->alpha();
  EXPECT_GT(rising, 0.0f);
  EXPECT_LT(rising, 1.0f);
  Step(120);
  // Compared exactly, so a fade that stops a little short of 1 fails here.
  EXPECT_EQ(Panel()->DialogGroupControl()->alpha(), 1.0f);
}

TEST_F(GuideTest, TheMaskHoleClosesOnHalfTheTargetsDiagonalPlusTheMargin) {
  engine::GameObject* target = WindowTarget("Pave", {540, 400}, {200, 100});
  WriteGuide({WindowStep("Pave", "1")});
  StartGuideScene();
  Step(2);
  GuideMask* mask = Panel()->MaskControl();
  const engine::Material* material = mask->MaskMaterial();
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->shader(), engine::CircleMaskMaterial::kShader);
  // Half the diagonal of 200 x 100 is sqrt(100² + 50²) = 111.8, and the margin adds 30.
  EXPECT_NEAR(mask->EndRadius(), 141.8f, 0.05f);
  // Measured from the canvas centre: the target at (540, 400) less (540, 960) gives (0, -560). The
  // farthest corner is then 540 across and 1520 up, about 1613 away, which bounds the opening
  // radius checked next.
  const engine::Vec4 center = material->GetVector(GuideMask::CenterKey());
  EXPECT_NEAR(center.x, 0.0f, 1e-3f);
  EXPECT_NEAR(center.y, -560.0f, 1e-3f);
  // Opened as far as the farthest screen corner, then closing.
  EXPECT_LT(material->GetFloat(GuideMask::SliderKey()), std::hypot(540.0f, 1520.0f));
  EXPECT_GT(material->GetFloat(GuideMask::SliderKey()), 500.0f);
  Step(120);
  EXPECT_NEAR(material->GetFloat(GuideMask::SliderKey()), 141.8f, 0.05f);
  // The target's centre lies in the hole and is clear. The canvas centre is 560 away, well beyond
  // 141.8, and has the mask's full opacity.
  EXPECT_EQ(engine::CircleMaskMaterial::Opacity(*material, {0, -560}), 0.0f);
  EXPECT_FLOAT_EQ(engine::CircleMaskMaterial::Opacity(*material, {0, 0}), 0.7f);

  // The hit box copies the target's own place and size; the 30 of margin widens the hole but not
  // the area that takes the press.
  engine::BoxCollider2D* rigid = Panel()->RigidControl();
  EXPECT_EQ(rigid->transform()->position(), target->transform()->position());
  EXPECT_EQ(rigid->size(), engine::Vec2(200, 100));
}

TEST_F(GuideTest, APressCountsWhenTheRayFromTheCameraFirstMeetsTheHitBox) {
  WindowTarget("Pave", {540, 1400}, {200, 100});
  engine::GameObject* blocker = WindowTarget("Blocker", {540, 1200}, {100, 100});
  // The blocker needs a collider of its own to stop the ray, while the target needs none because
  // the panel's hit box stands in its place.
  blocker->AddComponent<engine::BoxCollider2D>()->SetSize({100, 100});
  WriteGuide({WindowStep("Pave", "1")});
  StartGuideScene();
  Step(2);

  // Above the hit box, on the line from the screen centre through it: the blocker comes first.
  SetInput(
      engine::ScriptedInput().PointerDown(runtime_->frameCount() + 1, 540, 1700).PointerUp(runtime_->frameCount() + 2));
  // Three frames cover the press on the first and the release on the second.
  Step(3);
  EXPECT_EQ(Stored(), -1);

  // Takes the blocker out of the ray's way, so the same press as before can now succeed.
  blocker->SetActive(false);
  // From the screen centre this ray runs down and to the right, away from the target above.
  SetInput(
      engine::ScriptedInput().PointerDown(runtime_->frameCount() + 1, 900, 400).PointerUp(runtime_->frameCount() + 2));
  Step(3);
  EXPECT_EQ(Stored(), -1) << "a ray that misses the hit box";

  SetInput(
      engine::ScriptedInput().PointerDown(runtime_->frameCount() + 1, 540, 1700).PointerUp(runtime_->frameCount() + 2));
  // The ray runs up from y 960 to 1700 at x 540 and crosses the hit box, which spans 1350 to 1450,
  // although the press itself lands above it.
  Step(3);
  EXPECT_EQ(Stored(), 1) << "outside the hit box, but its ray crosses it";
  EXPECT_FALSE(Panel()->RigidControl()->enabled());
}

TEST_F(GuideTest, AWorldStepFloatsTheArrowAndEndsWithReachDistanceZeroOnlyOnTheSpot) {
  engine::GameObject* car = Player({0, 0, -3});
  WorldTarget("Gate", {2, 1, 4});
  WriteGuide({WorldStep("Gate", "0")});
  StartGuideScene();
  Step(2);

  Guide3DSystem& world = Guide3DSystem::Instance();
  ASSERT_NE(world.Arrow3D(), nullptr);
  const MoveSelf* bob = world.Arrow3D()->GetComponent<MoveSelf>();
  ASSERT_NE(bob, nullptr);
  // Adding the bob's radius keeps the arrow at least 0.5 above the target at its lowest point:
  // here the lowest is 1 + 0.5 = 1.5.
  EXPECT_FLOAT_EQ(world.HeightOffset(), 0.5f + bob->moveRadius);
  const engine::Vec3 arrow = world.Arrow3D()->transform()->position();
  EXPECT_FLOAT_EQ(arrow.x, 2.0f);
  EXPECT_NEAR(arrow.y, 1.0f + world.HeightOffset(), bob->moveRadius + 1e-4f) << "bobbing about its place";

  // The pointer circles the player at its radius, towards the target.
  const engine::Vec3 pointer = world.Arrow2D()->Render()->position();
  const engine::Vec3 towards = engine::Normalized(engine::Vec3(2, 1, 4) - engine::Vec3(0, 0, -3));
  EXPECT_NEAR(engine::Distance(pointer, engine::Vec3(0, 0, -3) + towards * world.Arrow2D()->radius), 0.0f, 1e-4f);

  // At 0.001 from the target the step must go on; with a reach of 0 it ends only at distance 0.
  car->transform()->SetPosition({2, 1, 3.999f});
  Step(2);
  EXPECT_EQ(Stored(), -1);
  car->transform()->SetPosition({2, 1, 4});
  Step(1);
  EXPECT_EQ(Stored(), 1);
  EXPECT_FALSE(world.Arrow3D()) << "the last step finished: the arrows are gone";
}

TEST_F(GuideTest, WithoutThePlayerAWorldStepIsReportedAndAVanishedTargetEndsIt) {
  engine::GameObject* block = WorldTarget("Block", {0, 0, 0});
  // The reach is far larger than the scene, so the step would end at once if a missing player were
  // taken to stand at the origin.
  WriteGuide({WorldStep("Block", "1000")});
  StartGuideScene();
  Step(3);
  // Three frames pass but one line is logged, so the missing player is not reported anew on each
  // frame.
  EXPECT_EQ(ErrorCount(), 1);
  EXPECT_TRUE(Logged("Guide: no object tagged Player"));
  EXPECT_EQ(Stored(), -1) << "no distance to measure";
  engine::Object::Destroy(block);
  Step(2);
  EXPECT_EQ(Stored(), 1) << "nothing left to reach";
}

TEST_F(GuideTest, TheGuideFinishesCleanlyAfterItsWindowIsGone) {
  Player({0, 0, 0});
  WorldTarget("Gate", {0, 0, 0});
  WriteGuide({WorldStep("Gate", "1")});
  StartGuideScene();
  GuidePanel* panel = Panel();
  ASSERT_NE(panel, nullptr);
  // Destroyed before the first frame, so the step is presented and finished with no panel at all.
  // The player stands on the gate, so the step needs no movement.
  engine::Object::DestroyImmediate(panel->gameObject());
  Step(3);
  EXPECT_EQ(Stored(), 1) << "the finish callbacks ran without the window";
}

TEST_F(GuideTest, TheMaskRunsItsCallbackOnceTheHoleHasClosed) {
  WindowTarget("Pave", {540, 400}, {200, 100});
  WriteGuide({WindowStep("Pave", "1")});
  StartGuideScene();
  Step(2);
  int ends = 0;
  // The counter is captured by reference and must outlive the animation, so the frames are stepped
  // inside this test. Counting, rather than setting a flag, would reveal a callback that is
  // repeated after the hole has closed.
  Panel()->MaskControl()->DoMaskAnim(0.05f, [&ends] { ++ends; });
  Step(60);
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(Panel()->MaskControl()->MaskMaterial()->GetFloat(GuideMask::SliderKey()), 141.8f, 0.05f);
}

}  // namespace
}  // namespace guide_test
