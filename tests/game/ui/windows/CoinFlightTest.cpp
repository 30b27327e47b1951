// The coin flights: the window's pooled icons, the coin package's panel and the tween drivers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/ui/framework/UI.h"
#include "game/ui/windows/BezierPanel.h"
#include "game/ui/windows/BezierPath.h"
#include "game/ui/windows/BezierTween.h"
#include "game/ui/windows/CoinTween.h"
#include "game/ui/windows/CoinTweenPanel.h"
#include "game/ui/windows/ZuTweenExtension.h"
#include "tests/game/ui/windows/WindowsTest.h"

namespace windows_test {
namespace {

using Brisko::CoinTween::CoinTween;
using Brisko::CoinTween::CoinTweenPanel;

// bezier_ and target_ are null until StartFlights has run, so the flight tests call it first. The
// test of the curve arithmetic needs neither.
class CoinFlightTest : public WindowsTest {
protected:
  void StartFlights() {
    StartGame();
    bezier_ = Window<BezierPanel>();
    ASSERT_NE(bezier_, nullptr);
    target_ = Control(bezier_, "BezierControlRect")->transform();
  }
  BezierPanel* bezier_ = nullptr;
  engine::Transform* target_ = nullptr;
};

TEST_F(CoinFlightTest, TheCountIsClampedToOneToTwenty) {
  StartFlights();
  const struct {
    int count;
    std::size_t icons;
  } cases[] = {{-3, 1}, {0, 1}, {1, 1}, {5, 5}, {20, 20}, {35, 20}};
  // Both ends are covered: -3 and 0 rise to one icon, 35 drops to twenty. The list reflects the
  // latest flight, not a running total, or the second case would already show two.
  for (const auto& c : cases) {
    bezier_->ShowBezier("MoneyTween", engine::Vec2(0.0f), target_, c.count);
    EXPECT_EQ(bezier_->Tweens().size(), c.icons) << c.count;
  }
}

TEST_F(CoinFlightTest, LaterIconsLandSoonerAndEveryLandingRunsTheAction) {
  StartFlights();
  int landings = 0;
  bezier_->ShowBezier("MoneyTween", engine::Vec2(0.0f, -600.0f), target_, 20, 1, [&landings] { ++landings; });
  // A copy, because the next ShowBezier changes the window's own list and these icons are compared
  // with it at the end.
  std::vector<engine::Ref<BezierTween>> icons = bezier_->Tweens();
  // Index 19 lands after 1 / 2.9 s (about 0.345 s, frame 21); index 0 after 1 s (frame 60).
  Step(20);
  // At 60 frames a second, 1 / 2.9 s is 20.7 frames: nothing has landed after 20 frames, and
  // exactly one icon has after 21.
  EXPECT_EQ(landings, 0);
  Step(1);
  EXPECT_EQ(landings, 1);
  EXPECT_FALSE(icons[19]->IsFlying());
  EXPECT_TRUE(icons[0]->IsFlying());
  // This brings the total to 59 frames, just short of index 0's full second; the two steps after
  // it reach 61.
  Step(38);
  EXPECT_TRUE(icons[0]->IsFlying());
  Step(2);  // one second, give or take the rounding of sixty frame times
  EXPECT_EQ(landings, 20);
  // Each icon shrinks away in 0.3 s and goes back to the pool.
  Wait(0.35f);
  for (const engine::Ref<BezierTween>& icon : icons) EXPECT_FALSE(icon->gameObject()->activeSelf());
  // The next flight takes the pooled icons again.
  bezier_->ShowBezier("MoneyTween", engine::Vec2(0.0f), target_, 20);
  // Finding each icon of the new flight among the old ones proves reuse; newly made icons would
  // not be in the copied list.
  for (const engine::Ref<BezierTween>& icon : bezier_->Tweens())
    EXPECT_NE(std::find(icons.begin(), icons.end(), icon), icons.end());
}

TEST_F(CoinFlightTest, AFlightOfNoDurationLandsOnItsFirstTick) {
  StartFlights();
  int landings = 0;
  bezier_->ShowBezier(
      "PixelTween", engine::Vec2(0.0f), target_, 3, 1, [&landings] { ++landings; }, 0.0f);
  // The last argument above is the duration. All three icons land on this single step, and the
  // five steps below show that a finished flight does not run its action again.
  Step();
  EXPECT_EQ(landings, 3);
  Step(5);
  EXPECT_EQ(landings, 3);
}

// A flight that can show no icon (a missing template, a full pool, no target) still delivers what
// it carries, once: money owed and a level waiting on the landing are not lost.
TEST_F(CoinFlightTest, AFlightWithoutIconsDeliversAtOnceAndOnce) {
  StartFlights();
  int landings = 0;
  // The action runs inside the call, before any frame is stepped, so the count is already 1 below.
  bezier_->ShowBezier("NoSuchTween", engine::Vec2(0.0f), target_, 5, 1, [&landings] { ++landings; });
  EXPECT_TRUE(bezier_->Tweens().empty());
  EXPECT_EQ(landings, 1);
  bezier_->ShowBezier("MoneyTween", engine::Vec2(0.0f), nullptr, 5, 1, [&landings] { ++landings; });
  EXPECT_EQ(landings, 2);
  // Longer than the one-second flight seen above, so a landing that was merely delayed would show
  // up as a third count.
  Wait(1.5f);
  EXPECT_EQ(landings, 2);
}

TEST_F(CoinFlightTest, MiddlePointsLieWithinTheirTypesOffsets) {
  const engine::Vec3 c(10.0f, 20.0f, 5.0f);
  // The points vary from call to call, so 200 draws are tested against the bounds. For type 1 the
  // overlay offsets are the camera's times 100: x within 150 instead of 1.5, y lower by 100 or 200
  // instead of 1 or 2.
  for (int i = 0; i < 200; ++i) {
    const engine::Vec3 camera = BezierPath::MiddlePoint(c, engine::RenderMode::ScreenSpaceCamera, 1);
    EXPECT_LE(std::abs(camera.x - c.x), 1.5f);
    EXPECT_TRUE(camera.y == c.y - 1.0f || camera.y == c.y - 2.0f) << camera.y;
    EXPECT_EQ(camera.z, c.z);
    const engine::Vec3 overlay = BezierPath::MiddlePoint(c, engine::RenderMode::ScreenSpaceOverlay, 1);
    EXPECT_LE(std::abs(overlay.x - c.x), 150.0f);
    EXPECT_TRUE(overlay.y == c.y - 100.0f || overlay.y == c.y - 200.0f) << overlay.y;
    const engine::Vec3 three = BezierPath::MiddlePoint(c, engine::RenderMode::ScreenSpaceCamera, 3);
    EXPECT_GE(three.x - c.x, -5.0f);
    EXPECT_LE(three.x - c.x, 6.0f);
    EXPECT_GE(three.y - c.y, -3.0f);
    EXPECT_LE(three.y - c.y, 2.0f);
  }
  // A type without offsets, 9 here, gives the control point back unchanged.
  EXPECT_EQ(BezierPath::MiddlePoint(c, engine::RenderMode::ScreenSpaceCamera, 9), c);
  // At t = 0.5 the quadratic weights are 0.25, 0.5 and 0.25: x = 0.5 x 1 + 0.25 x 2 = 1 and y =
  // 0.5 x 2 = 1.
  EXPECT_EQ(BezierPath::GetBezierPos(0.5f, {0, 0, 0}, {1, 2, 0}, {2, 0, 0}), engine::Vec3(1.0f, 1.0f, 0.0f));
}

class CoinTweenPanelTest : public WindowsTest {
protected:
  // A fresh coin panel from the shipped template, under the UI root, without coins of its own.
  CoinTweenPanel* MakePanel() {
    // target_ is looked up inside the new copy, so each call moves it to the latest panel's own
    // control point.
    engine::GameObject* panel = engine::Instantiate(engine::Resources::LoadTemplate("Prefabs/CoinPanel"));
    panel->transform()->SetParent(ORLEQ::UIFramework::UI::Root()->transform(), false);
    target_ = panel->transform()->Find("BezierControlPoint");
    return panel->GetComponent<CoinTweenPanel>();
  }
  engine::Transform* target_ = nullptr;
};

// One expected split: perCoin is what the first nineteen landings bring, and coinZero is what the
// last one brings. Together they make up the amount: 19 x 2 + 7 = 45.
struct SplitCase {
  int amount;
  int perCoin;
  int coinZero;
};

TEST_F(CoinTweenPanelTest, AnAmountIsSplitOverTwentyCoinsWithTheRemainderOnTheLastToLand) {
  StartGame();
  // 45 / 20 is 2 with 5 left over, so the last coin carries 2 + 5 = 7. With 7 the division gives
  // 0, and the last coin carries the whole amount.
  for (const SplitCase c : {SplitCase{45, 2, 7}, SplitCase{7, 0, 7}}) {
    SCOPED_TRACE(c.amount);
    CoinTweenPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    std::vector<int> received;
    bool done = false;
    panel->onReceivedCoin += [&received](int coin) { received.push_back(coin); };
    // The action captures the loop's locals by reference, so the flight has to end within this
    // iteration; the wait below outlasts the slowest coin. The check inside it also fixes the
    // order: the last coin's amount is reported before the action runs.
    panel->ShowCoins(engine::Vec2(0.0f, -500.0f), target_, c.amount, 1, [&] {
      done = true;
      EXPECT_EQ(received.size(), 20u) << "the caller's action comes with the last coin";
    });
    EXPECT_EQ(panel->Coins().size(), 20u) << "a fresh panel makes its coins";
    Wait(1.05f);
    ASSERT_EQ(received.size(), 20u);
    EXPECT_TRUE(done);
    for (std::size_t i = 0; i + 1 < received.size(); ++i) EXPECT_EQ(received[i], c.perCoin);
    EXPECT_EQ(received.back(), c.coinZero);
  }
}

TEST_F(CoinTweenPanelTest, WithoutACoinTheAmountStillArrivesAtOnce) {
  StartGame();
  MakePanel();  // for its target
  // A panel without coins and without a coin template: no coin can be made.
  engine::GameObject* bare = engine::GameObject::Create("BareCoinPanel");
  bare->transform()->SetParent(ORLEQ::UIFramework::UI::Root()->transform(), false);
  CoinTweenPanel* panel = bare->AddComponent<CoinTweenPanel>();
  ASSERT_NE(panel, nullptr);
  std::vector<int> received;
  int done = 0;
  panel->onReceivedCoin += [&received](int coin) { received.push_back(coin); };
  panel->ShowCoins(engine::Vec2(0.0f), target_, 45, 1, [&done] { ++done; });
  EXPECT_EQ(panel->ShowSingleCoin(engine::Vec2(0.0f), target_, 5, 1, 2.0f, [&done] { ++done; }), nullptr);
  // Without coins there is no split: 45 arrives as one amount, then 5 from the single coin. Both
  // come before any frame is stepped.
  EXPECT_EQ(received, (std::vector<int>{45, 5}));
  EXPECT_EQ(done, 2);
}

TEST_F(CoinTweenPanelTest, CoinsStillFlyingAreNotReusedAndLandedOnesFadeOut) {
  StartGame();
  CoinTweenPanel* panel = MakePanel();
  panel->ShowCoins(engine::Vec2(0.0f), target_, 20, 1);
  // Two frames leave the first twenty coins in the air, so the second call has none to reuse and
  // the total grows to 40.
  Step(2);
  panel->ShowCoins(engine::Vec2(0.0f), target_, 20, 1);
  EXPECT_EQ(panel->Coins().size(), 40u);
  // Covers the second flight's full second and the fade that follows, so all forty coins are
  // inactive and free again.
  Wait(1.4f);
  for (CoinTween* coin : panel->Coins()) EXPECT_FALSE(coin->gameObject()->activeSelf());
  panel->ShowSingleCoin(engine::Vec2(0.0f), target_, 5, 1, 2.0f);
  EXPECT_EQ(panel->Coins().size(), 40u) << "a landed coin is reused";
}

TEST_F(CoinTweenPanelTest, AScaleDriverStartedAgainGoesOnFromWhereItIs) {
  StartGame();
  engine::GameObject* go = engine::GameObject::Create("Pop");
  ZuTweenScaleDriver* driver = ZuTweenExtension::ZuTweenDoScale(go->transform(), engine::Vec3(3.0f), 1.0f);
  int completions = 0;
  driver->OnComplete([&completions] { ++completions; });
  Wait(0.5f);
  const float halfway = go->transform()->localScale().x;
  // From scale 1 towards 3 over one second, half the time gives 2.
  EXPECT_NEAR(halfway, 2.0f, 0.05f);
  // The restart keeps the single driver on the object but takes the current scale as its start:
  // from about 2 towards 0 in 0.5 s, so 0.25 s later it is near 1.
  ZuTweenExtension::ZuTweenDoScale(go->transform(), engine::Vec3(0.0f), 0.5f);
  EXPECT_EQ(go->GetComponents<ZuTweenScaleDriver>().size(), 1u);
  Wait(0.25f);
  EXPECT_NEAR(go->transform()->localScale().x, halfway / 2.0f, 0.05f);
  // Brings the restarted run to 0.55 s, past its 0.5 s, so the scale is exactly the target and no
  // longer an approximation.
  Wait(0.3f);
  EXPECT_EQ(go->transform()->localScale(), engine::kVecZero);
  EXPECT_EQ(completions, 0) << "the restart cleared the completion action";
}

// A driver started with no time left jumps to its target on the next frame and completes once.
TEST_F(CoinTweenPanelTest, ADriverOfNoDurationEndsOnItsNextFrame) {
  StartGame();
  engine::GameObject* go = engine::GameObject::Create("Snap");
  ZuTweenScaleDriver* driver = ZuTweenExtension::ZuTweenDoScale(go->transform(), engine::Vec3(2.0f), 0.0f);
  int completions = 0;
  // Setting the action after the start is early enough, because even a driver of no duration
  // completes on the next frame and not inside the starting call.
  driver->OnComplete([&completions] { ++completions; });
  Step();
  EXPECT_EQ(go->transform()->localScale(), engine::Vec3(2.0f));
  EXPECT_EQ(completions, 1);
  Step(3);
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace windows_test
