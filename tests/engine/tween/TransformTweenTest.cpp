// Tweens of a transform: where they put it over time and where they leave it.

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "tests/engine/math/MathTestUtil.h"
#include "tests/engine/tween/TweenTest.h"

namespace engine::test {
namespace {

// The tests count time in frames, 60 to the second: Step(30) is half of a one-second tween, and
// Step(18) completes one of 0.3 seconds.
class TransformTweenTest : public TweenTest {
protected:
  // The local scale's x after each of `frames` frames.
  std::vector<float> ScaleXPerFrame(int frames) {
    std::vector<float> samples;
    for (int frame = 0; frame < frames; ++frame) {
      Step(1);
      samples.push_back(transform_->localScale().x);
    }
    return samples;
  }
};

TEST_F(TransformTweenTest, MoveFollowsItsEaseAndOutQuadIsTheDefault) {
  struct Case {
    Ease ease;
    float halfway;  // progress at half the duration
  };
  const Case cases[] = {
      {Ease::Linear, 0.5f}, {Ease::InQuad, 0.25f}, {Ease::OutQuad, 0.75f}, {Ease::OutBack, 1.0876975f}};
  const Vec3 start{1.0f, 2.0f, 3.0f};
  const Vec3 end{5.0f, -2.0f, 3.0f};
  for (const Case& c : cases) {
    transform_->SetPosition(start);
    Tween tween = Tweens::Move(transform_, end, 1.0f);
    // OutQuad is left unset, so that case passes only if it is the default.
    if (c.ease != Ease::OutQuad) tween.SetEase(c.ease);
    Step(30);
    // OutBack is past its target at this point: x is 1 + 4 * 1.0876975, about 5.35, although the
    // move ends at 5.
    EXPECT_TRUE(VecNear(transform_->position(), start + (end - start) * c.halfway, 1e-3f)) << static_cast<int>(c.ease);
    Step(30);
    // Compared exactly: the last step must place the end value itself, not a rounded
    // interpolation.
    EXPECT_EQ(transform_->position(), end) << static_cast<int>(c.ease);
  }
}

TEST_F(TransformTweenTest, LocalAndWorldMovesUseTheirOwnSpace) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetPosition({10.0f, 0.0f, 0.0f});
  transform_->SetParent(parent->transform(), false);
  Tweens::LocalMove(transform_, {1.0f, 1.0f, 1.0f}, 0.5f);
  Step(30);
  EXPECT_EQ(transform_->localPosition(), Vec3(1.0f, 1.0f, 1.0f));
  // The same numbers now mean world space: with the parent at x = 10, a world x of 1 is a local x
  // of -9.
  Tweens::Move(transform_, {1.0f, 1.0f, 1.0f}, 0.5f);
  Step(30);
  EXPECT_TRUE(VecNear(transform_->position(), {1.0f, 1.0f, 1.0f}));
  EXPECT_TRUE(VecNear(transform_->localPosition(), {-9.0f, 1.0f, 1.0f}));
}

TEST_F(TransformTweenTest, AxisMovesLeaveTheOtherAxesToOthers) {
  struct Case {
    Tween (*start)(Transform*, float, float);
    int axis;
  };
  // The object has no parent here, so local and world moves must give the same result and can
  // share one check.
  const Case cases[] = {{Tweens::LocalMoveX, 0}, {Tweens::LocalMoveY, 1}, {Tweens::LocalMoveZ, 2},
                        {Tweens::MoveX, 0},      {Tweens::MoveY, 1},      {Tweens::MoveZ, 2}};
  for (const Case& c : cases) {
    transform_->SetPosition(kVecZero);
    // Over 30 frames the outside push adds 30 to each axis, while the tweened axis must end at 4.
    // A tween that wrote the whole position would wipe out the push on the other two.
    c.start(transform_, 4.0f, 0.5f);
    for (int frame = 0; frame < 30; ++frame) {
      // Something else drives the position meanwhile; the tween owns its axis only.
      transform_->Translate(Vec3(1.0f), Space::World);
      Step(1);
    }
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_FLOAT_EQ(transform_->position()[axis], axis == c.axis ? 4.0f : 30.0f)
          << "axis " << c.axis << ", component " << axis;
    }
  }
}

TEST_F(TransformTweenTest, RotationsTakeTheShortestArcAndEndExactly) {
  Tweens::RotateQuaternion(transform_, AngleAxis(90.0f, kVecUp), 1.0f).SetEase(Ease::Linear);
  Step(30);
  EXPECT_TRUE(SameRotation(transform_->rotation(), AngleAxis(45.0f, kVecUp)));
  Step(30);
  EXPECT_TRUE(SameRotation(transform_->rotation(), AngleAxis(90.0f, kVecUp), 1e-3f));

  // 350 degrees is reached by turning 10 degrees backwards, not 260 forwards.
  transform_->SetEulerAngles({0.0f, 0.0f, 0.0f});
  // Halfway along the short way is -5 degrees, read back as 355; the long way round would be at
  // 175.
  Tweens::Rotate(transform_, {0.0f, 350.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
  Step(30);
  EXPECT_TRUE(EulerNear(transform_->eulerAngles(), {0.0f, 355.0f, 0.0f}));
  Step(30);
  EXPECT_TRUE(EulerNear(transform_->eulerAngles(), {0.0f, 350.0f, 0.0f}));

  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
  // Keeping the world rotation under a turned parent leaves a local rotation that is not identity,
  // so the next tween has something to turn.
  transform_->SetParent(parent->transform(), true);
  Tweens::LocalRotateQuaternion(transform_, kQuatIdentity, 0.3f);
  Step(18);
  EXPECT_EQ(transform_->localRotation(), kQuatIdentity);
  Tweens::LocalRotate(transform_, {30.0f, 0.0f, 0.0f}, 0.3f);
  Step(18);
  EXPECT_TRUE(EulerNear(transform_->localEulerAngles(), {30.0f, 0.0f, 0.0f}));
  // The parent's 90 degrees about y combine with the local 30 about x, which shows that the tween
  // worked in local space.
  EXPECT_TRUE(SameRotation(transform_->rotation(), EulerToQuat({30.0f, 90.0f, 0.0f})));
}

// InBack's progress first goes below zero. Halfway it is about -0.088, so a scale shrinking from 1
// to 0 stands at about 1.088 before it collapses.
TEST_F(TransformTweenTest, InBackScaleSwellsBeforeCollapsing) {
  Tweens::Scale(transform_, kVecZero, 0.3f).SetEase(Ease::InBack);
  float largest = 1.0f;
  for (int frame = 0; frame < 18; ++frame) {
    Step(1);
    largest = std::max(largest, transform_->localScale().x);
  }
  EXPECT_GT(largest, 1.0f);
  EXPECT_EQ(transform_->localScale(), kVecZero);
}

TEST_F(TransformTweenTest, PunchSwingsAboutTheStartAndReturnsToItExactly) {
  struct Case {
    float duration;
    float elasticity;
  };
  const Case cases[] = {{0.3f, 1.0f}, {0.1f, 1.0f}, {0.3f, 0.0f}};
  for (const Case& c : cases) {
    const Vec3 start{2.0f, 1.0f, 0.5f};
    transform_->SetLocalScale(start);
    Tweens::PunchScale(transform_, Vec3(0.2f), c.duration, 10, c.elasticity);
    // Rounding, not truncating, gives 18 and 6 frames even if the float product falls just short
    // of a whole number.
    const std::vector<float> x = ScaleXPerFrame(static_cast<int>(std::lround(c.duration * 60)));
    // The last sample is left out because it is the resting value, not part of the swing.
    const auto [low, high] = std::minmax_element(x.begin(), x.end() - 1);
    EXPECT_GT(*high, start.x + 0.05f) << c.duration;
    EXPECT_LE(*high, start.x + 0.2f + 1e-5f) << c.duration;
    // With no elasticity the scale may only swell. The swing below the start is checked for the
    // 0.3 second punch alone, as the 0.1 second one has just six samples to catch it in.
    if (c.elasticity == 0.0f) {
      EXPECT_GE(*low, start.x) << "no swing back past the start";
    } else if (c.duration > 0.2f) {
      EXPECT_LT(*low, start.x - 0.01f) << c.duration;
    }
    EXPECT_EQ(transform_->localScale(), start) << c.duration;
  }
}

TEST_F(TransformTweenTest, JumpArcsAboveThePathAndLandsExactly) {
  const Vec3 start{0.0f, 1.0f, 0.0f};
  const Vec3 end{4.0f, 3.0f, 2.0f};
  transform_->SetPosition(start);
  // One hop of height 2: halfway, the straight path is at (2, 2, 1) and the arc lifts y to 4.
  Tweens::Jump(transform_, end, 2.0f, 1, 1.0f).SetEase(Ease::Linear);
  Step(30);
  // Halfway along the path, at the top of the arc.
  EXPECT_TRUE(VecNear(transform_->position(), (start + end) * 0.5f + Vec3(0.0f, 2.0f, 0.0f), 1e-3f));
  Step(30);
  EXPECT_EQ(transform_->position(), end);

  // Two hops touch the path between them; a local jump lands on its local target.
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetPosition({0.0f, 10.0f, 0.0f});
  transform_->SetParent(parent->transform(), false);
  transform_->SetLocalPosition(kVecZero);
  const Vec3 slot{1.0f, 0.5f, -1.0f};
  // With two hops in a second, frame 30 falls where the first one lands, so no height is added
  // there. The parent at y = 10 would expose a jump that aimed at a world position.
  Tweens::LocalJump(transform_, slot, 0.5f, 2, 1.0f).SetEase(Ease::Linear);
  Step(30);
  EXPECT_TRUE(VecNear(transform_->localPosition(), slot * 0.5f, 1e-3f));
  Step(30);
  EXPECT_EQ(transform_->localPosition(), slot);
}

// Records the target's x as the Update and LateUpdate passes see it.
class PassProbe : public MonoBehaviour {
public:
  // Each pass adds one entry per frame, so the same index in both lists means the same frame.
  std::vector<float> inUpdate;
  std::vector<float> inLateUpdate;

protected:
  void Update() override { inUpdate.push_back(transform()->position().x); }
  void LateUpdate() override { inLateUpdate.push_back(transform()->position().x); }
};

TEST_F(TransformTweenTest, TweensStepBetweenTheUpdateAndLateUpdatePasses) {
  auto* probe = object_->AddComponent<PassProbe>();
  // 60 units in 60 frames make one unit per frame, so each value tells how many tween steps had
  // run when it was read.
  Tweens::MoveX(transform_, 60.0f, 1.0f).SetEase(Ease::Linear);
  Step(2);
  // Has to stop the test on failure, as the lines below index both entries.
  ASSERT_EQ(probe->inUpdate.size(), 2u);
  EXPECT_FLOAT_EQ(probe->inUpdate[0], 0.0f);
  EXPECT_NEAR(probe->inLateUpdate[0], 1.0f, 1e-4f);
  // Update still sees the previous frame's step, while LateUpdate already sees this frame's: 0
  // then 1 in the first frame, 1 then 2 in the second.
  EXPECT_NEAR(probe->inUpdate[1], 1.0f, 1e-4f);
  EXPECT_NEAR(probe->inLateUpdate[1], 2.0f, 1e-4f);
}

}  // namespace
}  // namespace engine::test
