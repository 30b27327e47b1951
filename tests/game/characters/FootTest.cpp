// Running feet leave pooled puffs; walking and standing ones leave none.

#include "game/characters/Foot.h"

#include <gtest/gtest.h>

#include "game/characters/TestAI.h"
#include "game/effects/RunFX.h"
#include "engine/core/World.h"
#include "tests/game/characters/CharacterWorld.h"

namespace characters_test {
namespace {

class FootTest : public CharacterWorld {
protected:
  // The puffs alive now (a puff lives 0.6 s).
  static std::vector<RunFX*> Puffs() {
    std::vector<RunFX*> puffs;
    for (const auto& go : engine::World::Current()->objects())
      if (go->activeInHierarchy())
        if (auto* puff = go->GetComponent<RunFX>()) puffs.push_back(puff);
    return puffs;
  }
};

TEST_F(FootTest, ARunningCharacterLeavesAtMostOnePuffPerFootEveryIntervalAndAWalkingOneNone) {
  Ground(-20, 20, -3, 3);
  BuildNavMesh();
  auto* ai = Character<TestAI>({-18, 0, 0}, 3.0f);
  Step();
  ai->SetDestination({18, 0, 0});
  Step(120);
  EXPECT_EQ(ai->fsm().CurState(), AIState::Walk);
  EXPECT_TRUE(Puffs().empty());

  ai->GetComponent<engine::NavMeshAgent>()->SetSpeed(9.0f);
  ASSERT_GE(StepUntil([&] { return ai->fsm().CurState() == AIState::Run; }, 120), 0);
  Step(30);  // half a second of running: at most three per foot
  const std::vector<RunFX*> puffs = Puffs();
  EXPECT_GE(puffs.size(), 4u);
  EXPECT_LE(puffs.size(), 6u);
  for (RunFX* puff : puffs) EXPECT_LT(puff->transform()->position().y, 0.3f) << "left where a foot is";
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

}  // namespace
}  // namespace characters_test
