// Patrol: way points in order or at random, waiting at each, and its switch.

#include "game/characters/Patrol.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/characters/TestAI2.h"
#include "game/core/UpdateManager.h"
#include "tests/game/characters/CharacterWorld.h"

namespace characters_test {
namespace {

class PatrolTest : public CharacterWorld {
protected:
  // A character with a patrol over `points` (added before the character wakes, as in a scene).
  Patrol* Patroller(const std::vector<engine::Vec3>& points, bool inOrder, float waitTime) {
    engine::Transform* parent = engine::GameObject::Create("Points")->transform();
    for (const engine::Vec3& p : points) {
      engine::Transform* child = engine::GameObject::Create("Point")->transform();
      child->SetParent(parent);
      child->SetPosition(p);
    }
    ai_ = Character<TestAI2>({0, 0, 0}, 8.0f);
    engine::GameObject* go = ai_->gameObject();
    go->SetActive(false);
    auto* patrol = go->AddComponent<Patrol>();
    patrol->partrolTransParent = parent;
    patrol->inOrder = inOrder;
    patrol->waitTime = waitTime;
    go->SetActive(true);
    return patrol;
  }
  // The way point picked at each change of the patrol's index, for `frames` frames.
  std::vector<int> Picks(Patrol* patrol, int frames) {
    std::vector<int> picks;
    for (int i = 0; i < frames; ++i) {
      Step();
      if (patrol->CurrentIndex() >= 0 && (picks.empty() || picks.back() != patrol->CurrentIndex()))
        picks.push_back(patrol->CurrentIndex());
    }
    return picks;
  }
  TestAI2* ai_ = nullptr;
};

TEST_F(PatrolTest, InOrderItCyclesThroughTheWayPointsWaitingAtEach) {
  Ground(-6, 6, -6, 6);
  BuildNavMesh();
  Patrol* patrol = Patroller({{2, 0, 0}, {2, 0, 2}, {0, 0, 2}}, true, 0.5f);
  EXPECT_EQ(patrol->CurrentIndex(), -1);
  Step(31);  // standing, reached: the first pick comes after the wait
  EXPECT_EQ(patrol->CurrentIndex(), 0);
  const std::vector<int> picks = Picks(patrol, 600);
  ASSERT_GE(picks.size(), 5u);
  for (std::size_t i = 0; i < picks.size(); ++i) EXPECT_EQ(picks[i], static_cast<int>(i % 3));
}

TEST_F(PatrolTest, AtRandomTheSameWayPointIsNeverPickedTwiceInARow) {
  Ground(-6, 6, -6, 6);
  BuildNavMesh();
  Patrol* patrol = Patroller({{0.5f, 0, 0}, {0, 0, 0.5f}, {0.5f, 0, 0.5f}}, false, 0.0f);
  // A pick sends the character off: its path is pending until the agent's next move.
  auto* agent = ai_->GetComponent<engine::NavMeshAgent>();
  std::vector<int> picks;
  for (int i = 0; i < 1500; ++i) {
    Step();
    if (agent->pathPending()) picks.push_back(patrol->CurrentIndex());
  }
  for (std::size_t i = 1; i < picks.size(); ++i) EXPECT_NE(picks[i], picks[i - 1]) << i;
  ASSERT_GE(picks.size(), 20u);
  int seen[3] = {0, 0, 0};
  for (int p : picks) ++seen[p];
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
}

TEST_F(PatrolTest, OneWayPointAtRandomIsVisitedAgainRatherThanDrawnForever) {
  Ground(-6, 6, -6, 6);
  BuildNavMesh();
  Patrol* patrol = Patroller({{1, 0, 1}}, false, 0.0f);
  Step(120);
  EXPECT_EQ(patrol->CurrentIndex(), 0);
  EXPECT_LT(Flat(ai_->transform()->position(), {1, 0, 1}), 0.02f);
}

TEST_F(PatrolTest, SwitchingPatrolingOffLeavesTheDispatcher) {
  Ground(-6, 6, -6, 6);
  BuildNavMesh();
  Patrol* patrol = Patroller({{2, 0, 0}, {0, 0, 2}}, true, 0.1f);
  EXPECT_TRUE(patrol->Patroling());
  patrol->SetPatroling(false);
  EXPECT_FALSE(patrol->enabled());
  const auto& list = UpdateManager::Instance()->inspectorMap().at(UpdateMode::Update);
  EXPECT_EQ(std::count(list.begin(), list.end(), UpdateTarget(patrol)), 0);
  Step(60);
  EXPECT_EQ(patrol->CurrentIndex(), -1);
  patrol->SetPatrolingInspector(true);
  EXPECT_TRUE(patrol->enabled());
  Step(30);
  EXPECT_EQ(patrol->CurrentIndex(), 0);
}

}  // namespace
}  // namespace characters_test
