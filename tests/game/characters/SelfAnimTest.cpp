// Self animations: each one's clock (game clock, per tick, frame time), the snap back when disabled,
// the pulse that never changes with punchValue 1, and the press pulse turning back on release.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/TemplateBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "game/characters/ClickPunchSelf.h"
#include "game/characters/MoveSelf.h"
#include "game/characters/PunchSelf.h"
#include "game/characters/RotateSelf.h"
#include "game/characters/SelfAnimClasses.h"
#include "game/core/UpdateManager.h"
#include "tests/support/RuntimeTest.h"

namespace {

using engine::Vec3;

// A T on a new object, with its authored fields given as a template would give them.
template <class T> T* Make(const char* type, const std::string& fields, Vec3 position = Vec3(0.0f)) {
  // The fields are spliced in as raw text after the type and a comma, so they must be JSON members
  // without braces, and at least one. For example, "punchValue": 1 gives {"type": "PunchSelf",
  // "punchValue": 1}.
  const nlohmann::json node =
      nlohmann::json::parse(R"({"name": "Anim", "transform": {"position": [)" + std::to_string(position.x) + "," +
                            std::to_string(position.y) + "," + std::to_string(position.z) +
                            R"(]}, "components": [{"type": ")" + type + "\", " + fields + "}]}");
  engine::TemplateBuilder builder(engine::Runtime::Current()->world(), "test", false);
  engine::GameObject* go = builder.Build(node, nullptr, "test");
  // References are resolved before the object is activated, so a component does not wake with them
  // unset.
  builder.ResolveReferences(go->transform());
  // A built object comes to life when it is activated, as a template copy does.
  go->SetActive(false);
  go->SetActive(true);
  return go->GetComponent<T>();
}

// Base for the animation tests, which build components through Make() and use Registered() to see
// whether one is still being ticked.
class SelfAnimTest : public engine::test::RuntimeTest {
protected:
  void SetUp() override {
    RegisterSelfAnimClasses();
    RuntimeTest::SetUp();
    UpdateManager::Instance();
  }
  bool Registered(IUpdate* update) {
    // Looks for the same object by address. at() throws if the map has no entry for this mode, so
    // a missing list is not mistaken for an unregistered component.
    for (const UpdateTarget& target : UpdateManager::Instance()->inspectorMap().at(UpdateMode::Update))
      if (target.get() == update) return true;
    return false;
  }
};

TEST_F(SelfAnimTest, MoveSelfBobsOnTheGameClockAndSnapsBackWhenDisabled) {
  MoveSelf* bob =
      Make<MoveSelf>("MoveSelf", R"("auto": true, "towards": 1, "moveSpeed": 3, "moveRadius": 0.5)", {1, 2, 3});
  // Same speed but a different place: both must show the same swing, one around y = 2 and the
  // other around y = 0.
  MoveSelf* twin = Make<MoveSelf>("MoveSelf", R"("auto": true, "towards": 1, "moveSpeed": 3, "moveRadius": 0.5)");
  Step(20);
  // A sine of the game time, not of time since waking. At a third of a second, 3 * t is 1 and the
  // swing is about 0.42.
  const float expected = 0.5f * std::sin(3.0f * engine::Time::time());
  EXPECT_NEAR(bob->transform()->localPosition().y, 2.0f + expected, 1e-5f);
  EXPECT_NEAR(twin->transform()->localPosition().y, expected, 1e-5f) << "every bob of one speed is in phase";
  EXPECT_FLOAT_EQ(bob->transform()->localPosition().x, 1.0f);
  // Near a zero crossing a component that never moved would pass the checks above, so the swing
  // has to be clearly visible.
  ASSERT_GT(std::fabs(expected), 0.1f);

  bob->SetEnabled(false);
  // Checked before any step, since disabling itself restores the position; the later steps show
  // that nothing moves it again.
  EXPECT_EQ(bob->transform()->localPosition(), Vec3(1, 2, 3));
  EXPECT_FALSE(Registered(bob));
  Step(5);
  EXPECT_EQ(bob->transform()->localPosition(), Vec3(1, 2, 3));
}

// One frame rate and the angle one second of it should give. At 2 degrees per tick, 60 ticks make
// 120 degrees and 30 ticks make 60.
struct RateCase {
  const char* name;
  float frameDelta;
  float degreesPerSecond;
};
// GoogleTest finds this by name and prints the case's name in messages instead of its raw bytes.
void PrintTo(const RateCase& c, std::ostream* out) { *out << c.name; }

class RotateSelfRateTest : public SelfAnimTest, public ::testing::WithParamInterface<RateCase> {
protected:
  engine::RuntimeOptions Options() const override {
    engine::RuntimeOptions options = SelfAnimTest::Options();
    options.frameDelta = GetParam().frameDelta;
    return options;
  }
};

TEST_P(RotateSelfRateTest, RotateSelfTurnsAFixedAnglePerTick) {
  RotateSelf* spin = Make<RotateSelf>("RotateSelf", R"("auto": true, "towards": 2, "rotateSpeed": 2)");
  // Rounded because 1 / (1 / 60) in floats may fall just short of 60, and plain truncation would
  // then lose a tick.
  Step(static_cast<int>(std::lround(1.0f / GetParam().frameDelta)));
  EXPECT_NEAR(spin->transform()->localEulerAngles().z, GetParam().degreesPerSecond, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Rates, RotateSelfRateTest,
                         ::testing::Values(RateCase{"SixtyTicks", 1.0f / 60.0f, 120.0f},
                                           RateCase{"ThirtyTicks", 1.0f / 30.0f, 60.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelfAnimTest, RotateSelfAboutYTurnsAboutTheDownwardAxis) {
  RotateSelf* spin = Make<RotateSelf>("RotateSelf", R"("auto": true, "towards": 1, "rotateSpeed": 10)");
  Step(1);
  // One tick of 10 degrees about the downward axis is -10 about Y, which reads back as 350.
  EXPECT_NEAR(spin->transform()->localEulerAngles().y, 350.0f, 1e-3f);
}

TEST_F(SelfAnimTest, PunchSelfSweepsBackAndForthAndNeverChangesScaleWithPunchValueOne) {
  PunchSelf* still = Make<PunchSelf>("PunchSelf", R"("auto": true, "punchValue": 1, "punchTime": 0.5)");
  PunchSelf* pulse = Make<PunchSelf>("PunchSelf", R"("auto": true, "punchValue": 2, "punchTime": 1)");
  float highest = 0.0f;
  float lowestAfterHighest = 10.0f;
  for (int frame = 0; frame < 150; ++frame) {
    Step(1);
    ASSERT_EQ(still->transform()->localScale(), Vec3(1.0f)) << "frame " << frame;
    const float x = pulse->transform()->localScale().x;
    // Each new peak discards the lows seen so far. Otherwise the starting scale of 1 would count
    // as the low and hide a pulse that never came back.
    if (x > highest) {
      highest = x;
      lowestAfterHighest = 10.0f;
    }
    lowestAfterHighest = std::min(lowestAfterHighest, x);
  }
  EXPECT_NEAR(highest, 2.0f, 0.05f) << "forwards to the curve's end";
  EXPECT_NEAR(lowestAfterHighest, 1.0f, 0.05f) << "then backwards to its start";
  // 150 frames are about two and a half sweeps of one second: up, down, and halfway up again.
  EXPECT_GT(pulse->transform()->localScale().x, lowestAfterHighest) << "and forwards again";
}

TEST_F(SelfAnimTest, ClickPunchSelfSwellsWhileHeldAndTurnsBackFromWhereItIsOnRelease) {
  ClickPunchSelf* button = Make<ClickPunchSelf>("ClickPunchSelf", R"("punchValue": 1.5, "punchTime": 1)");
  int downs = 0;
  int ups = 0;
  button->RegistOnDown([&downs] { ++downs; });
  button->RegistOnUp([&ups] { ++ups; });
  EXPECT_FALSE(Registered(button)) << "it ticks only after a press";

  engine::PointerEventData data;
  button->OnPointerDown(data);
  EXPECT_EQ(downs, 1);
  Step(30);
  const float half = button->transform()->localScale().x;
  // Half of the one-second pulse has passed, so the scale is halfway from 1 to 1.5.
  EXPECT_NEAR(half, 1.25f, 0.02f);

  button->OnPointerUp(data);
  EXPECT_EQ(ups, 1);
  Step(1);
  // A release that first jumped to the full 1.5 and shrank from there would still be above this
  // value after one tick.
  EXPECT_LT(button->transform()->localScale().x, half) << "shrinks back from where it was";
  // The press grew for 30 frames, so the way back needs about as many; 40 leave a margin.
  Step(40);
  EXPECT_NEAR(button->transform()->localScale().x, 1.0f, 0.01f);
  EXPECT_FALSE(Registered(button)) << "stops ticking once back";
}

}  // namespace
