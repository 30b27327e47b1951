/*
 * Checks what a gate displays, what it does to the gun and how it disappears and comes back. The
 * fixture boots a run and places a set of named gates; the tests mostly call Execute on the
 * player's gun directly, so no driving is needed. Execute takes effect at once, while the shrink
 * that hides the gate needs stepped frames. ResetState brings a gate back, even in the middle of
 * that shrink.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/services/Haptics.h"
#include "game/gameplay/DecisionDoor.h"
#include "game/gameplay/LinkDoor.h"
#include "tests/game/gameplay/RunTest.h"

namespace run_test {
namespace {

class GateTest : public RunTest {
protected:
  void SetUp() override {
    RunTest::SetUp();
    Boot();
    Place("Gates.json");
  }
  static DecisionDoor* Gate(const std::string& path) { return Find(path)->GetComponent<DecisionDoor>(); }
};

// The sign picks the door: positive shows blue, negative shows red and zero shows neither.
// Negative zero must read "+0" like plain zero, so the sign cannot simply be taken from the
// formatted number.
TEST_F(GateTest, AGateShowsItsSignedValueOnTheFrameOfItsSign) {
  const struct {
    const char* gate;
    const char* value;
    const char* name;
    bool blue;
    bool red;
  } cases[] = {{"Plus5", "+5", "FireRate", true, false},
               {"Half", "+0.5", "FireDistance", true, false},
               {"Zero", "+0", "FireRate", false, false},
               {"MinusZero", "+0", "FireRate", false, false},
               {"Minus2", "-2", "MuzzleCount", false, true}};
  for (const auto& c : cases) {
    DecisionDoor* gate = Gate(c.gate);
    EXPECT_EQ(gate->valueTxt->text(), c.value) << c.gate;
    EXPECT_EQ(gate->nameTxt->text(), c.name) << c.gate;
    EXPECT_EQ(gate->blueDoor->activeSelf(), c.blue) << c.gate;
    EXPECT_EQ(gate->redDoor->activeSelf(), c.red) << c.gate;
  }
}

// The gates run in sequence on one gun, so each expectation builds on the last. A rate of 5
// shortens the interval by 0.1 s, that is 0.02 s per unit, and a rate of -5 gives it back.
TEST_F(GateTest, GatesChangeTheGunOnceAndGo) {
  Gun& gun = PlayerGun();
  const float interval = gun.shootInterval;
  Gate("Rate5")->Execute(gun);
  EXPECT_NEAR(gun.shootInterval, interval - 0.1f, 1e-5f);
  Gate("RateMinus5")->Execute(gun);
  EXPECT_NEAR(gun.shootInterval, interval, 1e-5f);
  Gate("Muzzle1_9")->Execute(gun);
  // Rounding would give 2 here, so the count shows that the fraction is dropped.
  EXPECT_EQ(gun.extraMuzzleCount(), 1) << "1.9 truncates to 1";
  Gate("MuzzleMinus1_5")->Execute(gun);
  EXPECT_EQ(gun.extraMuzzleCount(), 0) << "-1.5 truncates to -1";
  Gate("Zero")->Execute(gun);
  EXPECT_NEAR(gun.shootInterval, interval, 1e-5f);

  DecisionDoor* gate = Gate("Rate5");
  EXPECT_FALSE(gate->collider->enabled()) << "acts once";
  // 25 frames are about 0.42 s, comfortably longer than the shrink.
  Step(25);
  EXPECT_FALSE(gate->gameObject()->activeSelf()) << "gone after its 0.3 s shrink";
  // One pulse for each of the five Execute calls, including the gate of value zero that changed
  // nothing.
  EXPECT_EQ(engine::Haptics::Pulses().size(), 5u);
  EXPECT_EQ(engine::Haptics::Pulses()[0].type, engine::HapticTypes::Selection);
}

TEST_F(GateTest, PassingOneGateOfALinkedSetRemovesTheSet) {
  auto* left = Gate("Pair/LeftGate");
  auto* right = Gate("Pair/RightGate");
  ASSERT_EQ(Find("Pair")->GetComponent<LinkDoor>()->doors.size(), 2u);
  // Both colliders must be off when this call returns. Waiting for the end of the shrink would let
  // a player straddling the pair take both gates.
  left->Execute(PlayerGun());
  EXPECT_FALSE(left->collider->enabled());
  EXPECT_FALSE(right->collider->enabled()) << "the other gate cannot be triggered during its shrink";
  Step(25);
  EXPECT_FALSE(left->gameObject()->activeSelf());
  EXPECT_FALSE(right->gameObject()->activeSelf());
  // Only the right gate is restored, which shows that a gate comes back by itself, with its scale
  // undone as well as its collider.
  right->ResetState();
  EXPECT_TRUE(right->gameObject()->activeSelf());
  EXPECT_TRUE(right->collider->enabled());
  EXPECT_EQ(right->transform()->localScale(), engine::kVecOne);
}

TEST_F(GateTest, AGateRestoredDuringItsShrinkStaysRestored) {
  DecisionDoor* gate = Gate("Plus5");
  gate->Execute(PlayerGun());
  // Five frames are 0.08 s, well inside the 0.3 s shrink. The 30 frames after the reset run past
  // its planned end, so a shrink left running would hide the gate again.
  Step(5);
  gate->ResetState();
  Step(30);
  EXPECT_TRUE(gate->gameObject()->activeSelf());
  EXPECT_TRUE(gate->collider->enabled());
  EXPECT_EQ(gate->transform()->localScale(), engine::kVecOne);
}

TEST_F(GateTest, AGateOfAnUnknownTypeIsReportedOnceWhereItIsWrittenAndDoesNothing) {
  Gun& gun = PlayerGun();
  const float interval = gun.shootInterval;
  // The error is logged when the template is built, which is why its text can point at the exact
  // place in the JSON.
  engine::GameObject* odd = BuildTemplate("OddGate.json");
  EXPECT_TRUE(Logged("OddGate.json: /objects/0/components/0/doorType: unknown door type 7; the gate does nothing"))
      << log_->Text();
  // Each placement of the level copies the gate, and the player drives through each copy.
  for (int placement = 0; placement < 3; ++placement) {
    DecisionDoor* gate = Extend::Instantiate(odd)->GetComponent<DecisionDoor>();
    gate->Execute(gun);
    EXPECT_TRUE(gate->collider->enabled());
  }
  // Still one error after three copies and three calls: neither copying nor executing reports the
  // type again.
  EXPECT_EQ(ErrorCount(), 1) << log_->Text();
  EXPECT_EQ(gun.shootInterval, interval);
  EXPECT_TRUE(engine::Haptics::Pulses().empty());
}

TEST_F(GateTest, ThePlayersTouchAppliesAGateInAnyState) {
  Switch(GameState::Pause);
  // The state is Pause, yet the touch must still count, so the trigger handler may not depend on
  // Playing.
  Player::Instance()->OnTriggerEnter(Gate("Muzzle1_9")->collider.get());
  EXPECT_EQ(PlayerGun().extraMuzzleCount(), 1);
}

}  // namespace
}  // namespace run_test
