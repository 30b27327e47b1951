/*
 * A crack line lays copies of a segment template along its forward direction, opens their blend
 * shapes one after another, may grow side cracks, and gives everything back on Close(). Most tests
 * build a small template in code, so that length and shape count are known; the two about side
 * cracks load the shipped one. Opening and closing take many frames, so each test calls Open() or
 * Close() and then steps the runtime before it looks at the segments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/effects/Crack.h"
#include "game/effects/CrackControl.h"
#include "tests/game/effects/MeshEffectsTest.h"

namespace effects_test {
namespace {

class CrackTest : public MeshEffectsTest {
protected:
  // A segment template made in code: `length` long, `shapes` blend shapes, a corner per shape.
  Crack* MakeSegment(int length, int shapes) {
    engine::GameObject* go = engine::GameObject::Create("Seg");
    // Inactive while it is being filled in, and left so: it serves as a template, and the laid
    // segments are what the tests look at.
    go->SetActive(false);
    auto* crack = go->AddComponent<Crack>();
    crack->length = length;
    crack->blendShapeCount = shapes;
    engine::GameObject* visual = engine::GameObject::Create("Visual");
    visual->transform()->SetParent(go->transform(), false);
    crack->_crack = visual->AddComponent<engine::SkinnedMeshRenderer>();
    for (int j = 0; j < shapes; ++j) {
      engine::GameObject* corner = engine::GameObject::Create("Corner" + std::to_string(j));
      corner->transform()->SetParent(go->transform(), false);
      crack->corners.emplace_back(corner->transform());
    }
    return crack;
  }

  CrackControl* MakeControl(Crack* prefab, float range, float speed = 30.0f) {
    auto* control = engine::GameObject::Create("Line")->AddComponent<CrackControl>();
    control->crackPrefab = prefab;
    control->openValue = 100.0f;
    control->speed = speed;
    control->range = range;
    return control;
  }

  static std::vector<float> Shapes(const Crack* c) {
    std::vector<float> out;
    for (int j = 0; j < c->blendShapeCount; ++j) out.push_back(c->GetBlendShape(j));
    return out;
  }
};

// Openness and weight add up to 100, so an openness of 30 is stored as a weight of 70 on both
// renderers and reads back as 30.
TEST_F(CrackTest, OpennessIsStoredAsTheComplementOfTheWeightOnCrackAndMask) {
  Crack* crack = MakeSegment(1, 3);
  engine::GameObject* mask = engine::GameObject::Create("Mask");
  crack->_crackMask = mask->AddComponent<engine::SkinnedMeshRenderer>();
  crack->SetBlendShape(1, 30.0f);
  EXPECT_FLOAT_EQ(crack->_crack->GetBlendShapeWeight(1), 70.0f);
  EXPECT_FLOAT_EQ(crack->_crackMask->GetBlendShapeWeight(1), 70.0f);
  EXPECT_FLOAT_EQ(crack->GetBlendShape(1), 30.0f);
}

// The expected counts follow from rounding the range to a whole number, halves to the even one,
// and dividing by the length, rounded up. Range 10 with length 3 gives 4 segments; 2.5 with length
// 1 rounds to 2 and gives 2, while 3.5 rounds to 4 and gives 4.
struct LayCase {
  float range;
  int length;
  int segments;
};

class CrackLaying : public CrackTest, public testing::WithParamInterface<LayCase> {};

TEST_P(CrackLaying, SegmentsAreLaidEndToEndAlongTheForward) {
  CrackControl* line = MakeControl(MakeSegment(GetParam().length, 3), GetParam().range);
  line->transform()->SetPosition({1, 0, 2});
  line->transform()->SetForward({1, 0, 0});
  line->Open(true);
  Step();
  ASSERT_EQ(static_cast<int>(line->Cracks().size()), GetParam().segments);
  for (std::size_t i = 0; i < line->Cracks().size(); ++i) {
    const Crack* c = line->Cracks()[i].get();
    const engine::Vec3 p = c->transform()->position();
    // Segment i starts i lengths from the line's own position: with length 3 the x values are 1,
    // 4, 7 and 10.
    EXPECT_NEAR(p.x, 1.0f + static_cast<float>(i * GetParam().length), 1e-4f);
    EXPECT_NEAR(p.z, 2.0f, 1e-4f);
    EXPECT_EQ(c->transform()->parent(), line->transform());
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, CrackLaying,
                         testing::Values(LayCase{0, 3, 0}, LayCase{10, 3, 4}, LayCase{9, 3, 3}, LayCase{2.5f, 1, 2},
                                         LayCase{3.5f, 1, 4}, LayCase{1, 5, 1}),
                         [](const testing::TestParamInfo<LayCase>& info) {
                           // Test names may hold no decimal point, so the range is written in
                           // tenths: 2.5 becomes Range25Tenths.
                           return "Range" + std::to_string(static_cast<int>(info.param.range * 10)) + "Tenths" +
                                  "Length" + std::to_string(info.param.length);
                         });

TEST_F(CrackTest, RangeZeroLaysNothingAndEndsAfterOneFrame) {
  CrackControl* line = MakeControl(MakeSegment(3, 3), 0.0f);
  line->Open(false);
  Step(3);
  EXPECT_TRUE(line->Cracks().empty());
  EXPECT_TRUE(line->CrackControls().empty());
  EXPECT_EQ(ErrorCount(), 0);
}

// The first shape of the first segment and the last shape of the last one stay shut. With a single
// segment both rules hit the same one, which leaves shapes 1 and 2 of the four.
TEST_F(CrackTest, OneSegmentOfFourShapesOpensShapesOneAndTwoOnly) {
  CrackControl* line = MakeControl(MakeSegment(10, 4), 10.0f);
  line->Open(true);
  Step(30);
  ASSERT_EQ(line->Cracks().size(), 1u);
  EXPECT_EQ(Shapes(line->Cracks()[0].get()), (std::vector<float>{0, 100, 100, 0}));
}

// Range 20 with length 10 gives two segments. The last shape of the first and the first shape of
// the second meet at the seam, so they must show equal openness in every frame, or a step would be
// visible there.
TEST_F(CrackTest, ShapesOpenInIndexOrderAndTheSeamOpensWithTheNextSegmentsFirstShape) {
  CrackControl* line = MakeControl(MakeSegment(10, 3), 20.0f, 20.0f);
  line->Open(true);
  Step(2);
  ASSERT_EQ(line->Cracks().size(), 2u);
  const Crack* first = line->Cracks()[0].get();
  const Crack* second = line->Cracks()[1].get();
  bool seamSeen = false;
  for (int frame = 0; frame < 20; ++frame) {
    const auto a = Shapes(first), b = Shapes(second);
    // A later shape opens only once the one before it is fully open.
    if (a[2] > 0) { EXPECT_FLOAT_EQ(a[1], 100.0f); }
    EXPECT_FLOAT_EQ(a[2], b[0]);
    // Records a frame with the seam partly open. Without one, the equality above could have been
    // met by 0 and 100 alone.
    seamSeen = seamSeen || (a[2] > 0 && a[2] < 100);
    Step();
  }
  EXPECT_TRUE(seamSeen);
  EXPECT_EQ(Shapes(first), (std::vector<float>{0, 100, 100}));
  EXPECT_EQ(Shapes(second), (std::vector<float>{100, 100, 0}));
}

TEST_F(CrackTest, SideCracksBranchAtCornersWithinAQuarterToAHalfAndNeverBranchAgain) {
  // A fixed seed makes the random branching repeatable, so the check below that side cracks exist
  // does not depend on luck.
  engine::Random::Shared().Seed(7);
  auto* line = engine::GameObject::Create("Line")->AddComponent<CrackControl>();
  // The shipped side-crack template doubles as a main line here.
  line->crackPrefab = engine::Resources::Load<Crack>("Demo/Effects/CrackSegment");
  line->openValue = 80.0f;
  line->speed = 30.0f;
  line->range = 10.0f;
  line->Open(false);
  Step(120);
  ASSERT_FALSE(line->CrackControls().empty());
  for (const auto& side : line->CrackControls()) {
    // A quarter and a half of the line's openValue of 80.
    EXPECT_GE(side->openValue, 20.0f);
    EXPECT_LE(side->openValue, 40.0f);
    EXPECT_TRUE(side->range == 2.0f || side->range == 3.0f) << side->range;
    EXPECT_TRUE(side->CrackControls().empty());
    EXPECT_FALSE(side->Cracks().empty());
  }
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

TEST_F(CrackTest, CloseWhileSideCracksStillOpenReturnsEverythingToThePool) {
  engine::Random::Shared().Seed(3);
  auto* line = engine::GameObject::Create("Line")->AddComponent<CrackControl>();
  line->crackPrefab = engine::Resources::Load<Crack>("Demo/Effects/CrackSegment");
  line->openValue = 100.0f;
  // Slow enough that the line is still at work when Close() is called after 40 frames.
  line->speed = 8.0f;
  line->range = 10.0f;
  line->Open(false);
  Step(40);
  ASSERT_FALSE(line->Cracks().empty());
  // Taken now because the list is empty after closing. The object itself lives on in the pool, so
  // the pointer can still be used.
  const Crack* some = line->Cracks()[0].get();
  line->Close();
  Step(30);
  EXPECT_FALSE(line->Cracks().empty());  // closing still
  Step(40);
  EXPECT_TRUE(line->Cracks().empty());
  EXPECT_TRUE(line->CrackControls().empty());
  EXPECT_FALSE(some->gameObject()->activeInHierarchy());  // back in its pool
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

// With length 0 each segment would start where the last one did, and the range would never be
// covered. The report names both the control and the segment, using the names given by the
// helpers.
TEST_F(CrackTest, SegmentWithoutLengthIsReportedAndNothingIsLaid) {
  CrackControl* line = MakeControl(MakeSegment(0, 3), 10.0f);
  line->Open(true);
  Step(3);
  EXPECT_TRUE(line->Cracks().empty());
  EXPECT_TRUE(Logged("CrackControl Line: segment Seg has length 0"));
}

}  // namespace
}  // namespace effects_test
