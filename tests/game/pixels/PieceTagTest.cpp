/*
 * Tests how a PieceTag shows levels of recorded cubes and how it records placed cubes into a new
 * level. Model fills in the component while its object is inactive; the tests then call
 * UpdatePiece and compare `pieces` with `datas`, the pool's idle count and the logged errors.
 * Cubes come from a shared pool, so the idle count is read just before the step being measured.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Resources.h"
#include "game/pixels/PieceTag.h"
#include "tests/game/pixels/PixelsTest.h"
#include "tests/support/ModelFiles.h"
#include "tests/support/TempDir.h"

namespace pixels_test {
namespace {

using engine::Color;
using engine::Vec3;

// A level of `n` cubes stacked downward from y = n, coloured by index.
PixelPieceData Level(int n) {
  std::vector<Vec3> positions;
  std::vector<Color> colors;
  // Level(3) gives heights 3, 2, 1 and red shares 0, 1/3, 2/3. Highest first is also the order
  // SavePiecePositions stores, so a partial share of a level is its top.
  for (int i = 0; i < n; ++i) {
    positions.emplace_back(0.0f, static_cast<float>(n - i), 0.0f);
    colors.emplace_back(static_cast<float>(i) / static_cast<float>(n), 0.0f, 0.0f, 1.0f);
  }
  return PixelPieceData(std::move(positions), std::move(colors));
}

class PieceTagTest : public PixelsTest {
protected:
  PieceTag* Model(std::vector<PixelPieceData> levels) {
    engine::GameObject* go = engine::GameObject::Create("Car");
    // The object stays inactive until its fields are set, so that activation finds the tag and the
    // levels in place.
    go->SetActive(false);
    auto* model = go->AddComponent<PieceTag>();
    model->tag = PixelPieceTag::Car;
    model->datas = std::move(levels);
    go->SetActive(true);
    return model;
  }
};

TEST_F(PieceTagTest, ShowingALevelPlacesAndColoursItsCubesReusingShownOnesAndReturningTheSurplus) {
  PieceTag* model = Model({Level(5), Level(3), Level(7)});
  model->UpdatePiece(0);
  ASSERT_EQ(model->pieces.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(model->pieces[i]->transform()->localPosition(), model->datas[0].positions[i]);
    EXPECT_EQ(model->pieces[i]->renderer->material()->GetColor(PixelPiece::ColorID), model->datas[0].colors[i]);
  }
  const std::vector<PixelPiece*> first = model->pieces;
  // Going from 5 cubes to 3 keeps the first three objects in order and returns two, so the idle
  // count is read before the switch.
  const int idle = IdleInPool();
  model->UpdatePiece(1);
  ASSERT_EQ(model->pieces.size(), 3u);
  EXPECT_EQ(std::vector<PixelPiece*>(first.begin(), first.begin() + 3), model->pieces);
  EXPECT_EQ(IdleInPool(), idle + 2);
  model->UpdatePiece(2);
  ASSERT_EQ(model->pieces.size(), 7u);
  EXPECT_EQ(model->pieces[0], first[0]);
  // Index 6 in a level of 7 sits at y = 7 - 6 = 1.
  EXPECT_EQ(model->pieces[6]->transform()->localPosition(), Vec3(0, 1, 0));
}

TEST_F(PieceTagTest, GrowingToAShareAddsOnlyTheNewTopCubesWithTheRequestedPhysics) {
  PieceTag* model = Model({Level(1000)});
  model->UpdatePiece(0, 0.3f, false);
  ASSERT_EQ(model->pieces.size(), 300u);
  EXPECT_EQ(model->pieces[299]->transform()->localPosition(), model->datas[0].positions[299]);
  const std::vector<PixelPiece*> before = model->pieces;
  model->UpdatePiece(0, 0.45f, true);
  ASSERT_EQ(model->pieces.size(), 450u);
  EXPECT_EQ(std::vector<PixelPiece*>(model->pieces.begin(), model->pieces.begin() + 300), before);
  // Raising the share from 0.3 to 0.45 of 1000 adds indices 300 to 449. The physics flag applies
  // to these additions: cube 0 stays without a body, cube 300 gets one.
  EXPECT_EQ(model->pieces[0]->rigidbody(), nullptr);
  EXPECT_NE(model->pieces[300]->rigidbody(), nullptr);
  model->UpdatePiece(0, 0.2f, false);
  EXPECT_EQ(model->pieces.size(), 450u) << "never removes any";

  model->RecyclePieces();
  EXPECT_TRUE(model->pieces.empty());
  EXPECT_TRUE(model->transform()->childCount() > 0) << "forgetting returns nothing to the pool";
}

TEST_F(PieceTagTest, AMissingLevelIsOneErrorLineAndShowsNothing) {
  PieceTag* model = Model({Level(4)});
  model->UpdatePiece(0);
  const PixelPieceData* data = nullptr;
  // GetData refuses an index past the end or below zero without logging; the one error counted
  // below comes from UpdatePiece.
  EXPECT_FALSE(model->GetData(1, data));
  EXPECT_FALSE(model->GetData(-1, data));
  EXPECT_TRUE(model->GetData(0, data));
  model->UpdatePiece(5);
  // Asking for the same missing level again, now with a share, adds no second error line.
  model->UpdatePiece(5, 0.5f, false);
  EXPECT_TRUE(model->pieces.empty());
  EXPECT_EQ(ErrorCount(), 1);
  EXPECT_TRUE(Logged("no part model level 5"));
}

TEST_F(PieceTagTest, DamagedPartModelRecordsAreOneErrorLineAndLeaveThePartEmpty) {
  engine::test::TempDir dir;
  const std::filesystem::path shipped = engine::Resources::ContentRoot();
  // The manager has to exist before the root moves to the temporary folder, which holds no record
  // for it.
  PixelManager::Instance();  // its record comes from the shipped content
  engine::Resources::SetContentRoot(dir.path());
  std::filesystem::create_directories(dir.path() / "Resources/PixelModels");
  engine::test::WriteText(
      dir.path() / "Resources/PixelModels/Uneven.json",
      R"({"type": "PixelModel", "datas": [{"positions": [[0, 1, 0], [0, 0, 0]], "colors": [[1, 0, 0, 1]]}]})");
  engine::test::WriteText(dir.path() / "Resources/PixelModels/Broken.json",
                          R"({"type": "PixelModel", "datas": [{"posi)");
  PixelModel* uneven = engine::Resources::Load<PixelModel>("PixelModels/Uneven");
  ASSERT_NE(uneven, nullptr);
  // Truncated JSON gives no object and one error. Uneven counts still parse, so Uneven loads and
  // its mismatch is reported only when a PieceTag takes it in.
  EXPECT_EQ(engine::Resources::Load<PixelModel>("PixelModels/Broken"), nullptr);
  EXPECT_EQ(ErrorCount(), 1) << "the damaged file";
  engine::Resources::SetContentRoot(shipped);

  engine::GameObject* go = engine::GameObject::Create("Gun");
  go->SetActive(false);
  auto* model = go->AddComponent<PieceTag>();
  model->model = uneven;
  // Activation checks the level: 2 positions against 1 colour add the second error and leave
  // `datas` empty.
  go->SetActive(true);
  EXPECT_EQ(ErrorCount(), 2);
  EXPECT_TRUE(Logged("level 0 has 2 positions and 1 colours"));
  EXPECT_TRUE(model->datas.empty());
}

TEST_F(PieceTagTest, RecordingStoresTheCubesHighestFirstInTheModelsSpace) {
  PieceTag* model = Model({});
  // With the model at x = 10 and the cubes at world x 10 to 13, recorded x values of 0 to 3 show
  // that positions are stored relative to the model.
  model->transform()->SetPosition({10, 0, 0});
  const float heights[] = {1, 3, 2, 3};
  std::vector<PixelPiece*> placed;
  for (int i = 0; i < 4; ++i) {
    const float y = heights[i];
    placed.push_back(PixelManager::Instance().CreatePiece(model->transform()));
    placed.back()->transform()->SetPosition({10.0f + static_cast<float>(i), y, 0});
    placed.back()->color = Color(y / 3.0f, 0, 0, 1);
  }
  model->SavePiecePositions();
  ASSERT_EQ(model->datas.size(), 1u);
  const PixelPieceData& level = model->datas[0];
  ASSERT_EQ(level.Count(), 4);
  // Equal heights: the later cube in the hierarchy comes first.
  EXPECT_EQ(level.Positions(), (std::vector<Vec3>{{3, 3, 0}, {1, 3, 0}, {2, 2, 0}, {0, 1, 0}}));
  // Colours are sorted along with positions: index 2 is the cube of height 2, so its red is 2/3.
  EXPECT_EQ(level.Colors()[2], Color(2.0f / 3.0f, 0, 0, 1));
}

// A model's shed cubes landing while nothing picks them up: a boss's model lays them down as placed
// cubes where they land, so the world stops stepping them; any other model's keep their bodies (a
// later touch in play may still pick them up).
class LyingTest : public PieceTagTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LyingTest, ShedCubesLandingWhileNothingPicksThemUpLieAsPlacedCubesWhereTheirModelSaysSo) {
  Ground();
  PieceTag* model = Model({Level(6)});
  model->lieWhereLanded = GetParam();
  // While paused, landings are not picked up, so the six cubes stay with the model.
  SwitchTo(GameState::Pause);
  model->UpdatePiece(0, 1.0f, true);
  ASSERT_EQ(PixelManager::Instance().FallingCount(), 6);
  StepSeconds(3.0f);
  for (PixelPiece* piece : model->pieces) {
    EXPECT_TRUE(piece->gameObject()->activeSelf()) << "neither boxed nor pooled";
    EXPECT_EQ(piece->transform()->parent(), model->transform());
    // On the ground, not in it: a tilted cube stands on an edge or a corner.
    EXPECT_GE(piece->transform()->position().y, 0.045f) << "it lies where it fell";
    // For a cube of edge 0.1, the centre is 0.05 up when it lies flat and about 0.087 up when it
    // stands on a corner; the bounds sit just outside these.
    EXPECT_LE(piece->transform()->position().y, 0.09f) << "it lies where it fell";
    EXPECT_EQ(piece->rigidbody() == nullptr, GetParam());
    EXPECT_EQ(piece->collider->enabled(), !GetParam());
  }
  EXPECT_EQ(PixelManager::Instance().FallingCount(), GetParam() ? 0 : 6);
  // Whatever lies there goes back to the pool when the model is told to; cubes that left it stay
  // where they are.
  PixelPiece* left = model->pieces.front();
  PixelManager::Instance().RecyclePiece(left);
  // Read after `left` went back, so the five added are the cubes still lying there; returning
  // `left` twice would give six.
  const int idle = IdleInPool();
  model->RecycleLeftBehind();
  EXPECT_EQ(IdleInPool(), idle + 5);
  EXPECT_FALSE(left->gameObject()->activeSelf());
  for (PixelPiece* piece : model->pieces) EXPECT_EQ(piece->rigidbody(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Models, LyingTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Boss" : "Target"; });

}  // namespace
}  // namespace pixels_test
