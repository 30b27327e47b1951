/*
 * Exercises the box that holds currency cubes: its slot layout, its stored fill, taking cubes,
 * losing them to a trap or a failed run, and the question of what it holds. Adding and removing
 * cubes goes through the container, while the tests read the result from the currency manager and
 * the saved preferences, which must agree with the box. Several effects take time, so frames are
 * stepped before positions or the pool are checked. Cubes that were thrown out no longer count
 * towards the fill even where they are still children of the box.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/PlayerPrefsHelp.h"
#include "game/economy/PixelCurrencyManager.h"
#include "tests/game/pixels/PixelsTest.h"

namespace pixels_test {
namespace {

using engine::Vec3;

TEST_F(PixelsTest, SlotsFillRowsThenLayersCentredInXAndZ) {
  PixelContainer* container = Container(4, 3, 0.5f);
  EXPECT_EQ(container->count, 12);
  // Half the distance between the outer slots: (4 - 1) * 0.5 / 2 = 0.75 in x and (3 - 1) * 0.5 / 2
  // = 0.5 in z.
  EXPECT_EQ(container->halfSize, engine::Vec2(0.75f, 0.5f));
  EXPECT_EQ(container->SlotPosition(0), Vec3(-0.75f, 0, -0.5f));
  // Slot 5 is column 1 of row 1, as 5 = 1 * 4 + 1. That gives x = -0.75 + 0.5 and z = -0.5 + 0.5.
  EXPECT_EQ(container->SlotPosition(5), Vec3(-0.25f, 0, 0));
  EXPECT_EQ(container->SlotPosition(11), Vec3(0.75f, 0, 0.5f));
  // Twelve slots fill a layer, so slot 12 is again the first corner, one spacing higher.
  EXPECT_EQ(container->SlotPosition(12), Vec3(-0.75f, 0.5f, -0.5f));

  container->AddPiece(13);
  // The positions are compared after a second, when the cubes rest in their slots.
  StepSeconds(1.0f);
  std::vector<engine::Transform*> children = container->transform()->children();
  ASSERT_EQ(children.size(), 13u);
  EXPECT_EQ(children[12]->localPosition(), Vec3(-0.75f, 0.5f, -0.5f));
}

TEST_F(PixelsTest, TheStoredFillIsRecreatedAtStartAndEveryChangeIsStored) {
  // The fill has to be saved before the box is made, because the box reads it while starting.
  PlayerPrefsHelp::Save("PixelCurrency", 30);
  PixelContainer* container = Container(5, 5, 0.1f);
  EXPECT_EQ(container->PieceCount(), 30);
  EXPECT_EQ(PixelCurrencyManager::Instance().Currency(), 30);
  EXPECT_EQ(PixelCurrencyManager::Instance().Container(), container);
  Step();
  container->AddPiece(2);
  PixelManager::Instance().RecyclePiece(container->GetPiece());
  // 30 + 2 - 1: both the adding and the taking reach the stored value without an explicit save.
  EXPECT_EQ(PlayerPrefsHelp::GetInt("PixelCurrency", 0), 31);
  EXPECT_EQ(PixelCurrencyManager::Instance().Currency(), 31);
}

TEST_F(PixelsTest, TakingReportsTheReducedFillBeforeTheCubeLeavesAndAnEmptyBoxGivesNothing) {
  PixelContainer* container = Container(2, 2, 0.1f);
  container->AddPiece(2);
  std::vector<std::pair<int, int>> heard;  // (reported, held while reporting)
  container->RegistOnRoomChange([&](int n) { heard.emplace_back(n, container->PieceCount()); });
  // The second of two cubes is the last one added, and it is the first to be taken.
  PixelPiece* top = container->transform()->GetChild(1)->gameObject()->GetComponent<PixelPiece>();
  EXPECT_EQ(container->GetPiece(), top);
  PixelPiece* piece = nullptr;
  EXPECT_TRUE(container->TryGetPiece(piece));
  EXPECT_FALSE(container->TryGetPiece(piece));
  // A failed attempt also clears the caller's pointer, which still held the cube from the
  // successful call.
  EXPECT_EQ(piece, nullptr);
  EXPECT_EQ(container->GetPiece(), nullptr);
  // The first entry means that 1 was reported while the box still held 2. A listener must use the
  // number it is given and not ask the box for its count.
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{1, 2}, {0, 1}})) << "an empty box reports nothing";
  EXPECT_EQ(PixelCurrencyManager::Instance().Currency(), 0);
}

TEST_F(PixelsTest, ATrapThrowsUpToItsCountBackwardAndUpwardAndTheCurrencyDropsAtOnce) {
  PixelContainer* container = Container(3, 3, 0.1f);
  container->AddPiece(5);
  StepSeconds(1.0f);
  std::vector<PixelPiece*> thrown = container->TrapSomePieces(3);
  ASSERT_EQ(thrown.size(), 3u);
  EXPECT_EQ(PixelCurrencyManager::Instance().Currency(), 2);
  for (PixelPiece* piece : thrown) {
    EXPECT_NE(piece->rigidbody(), nullptr);
    // For this reason the number of children is no measure of the fill: five remain below the box
    // while the currency is already 2.
    EXPECT_EQ(piece->transform()->parent(), container->transform()) << "thrown cubes stay in the box's hierarchy";
  }
  const Vec3 before = thrown[0]->transform()->position();
  Step(3);
  const Vec3 moved = thrown[0]->transform()->position() - before;
  EXPECT_LT(moved.z, 0.0f);
  EXPECT_GT(moved.y, 0.0f);

  EXPECT_EQ(container->TrapSomePieces(10).size(), 2u) << "more than the box holds takes what is there";
  EXPECT_EQ(PixelCurrencyManager::Instance().Currency(), 0);
}

TEST_F(PixelsTest, AFailedRunThrowsOutAFewCubesThatVanishThreeSecondsLater) {
  Ground();
  PixelContainer* container = Container(4, 4, 0.1f, {0, 0.5f, 0});
  container->AddPiece(40);
  Step();  // the failure action is registered before the first tick
  StepSeconds(1.0f);
  SwitchTo(GameState::Fail);
  // The number lost is only known to lie between 1 and 7, so it is measured here and the later
  // checks are built on it.
  const int lost = 40 - container->PieceCount();
  EXPECT_GE(lost, 1);
  EXPECT_LE(lost, 7);
  EXPECT_EQ(PixelCurrencyManager::Instance().Currency(), 40 - lost);
  EXPECT_EQ(PlayerPrefsHelp::GetInt("PixelCurrency", 0), 40 - lost);
  // Counted after the cubes were thrown out but before they vanish, so the later difference is
  // exactly the number lost.
  const int idle = IdleInPool();
  // The delay counts 0.02 s per pass of the task engine: 3 s are 150 frames.
  Step(140);
  EXPECT_EQ(IdleInPool(), idle) << "landed on the road, ignored by pick-up";
  // Together 152 frames, just past the 150 of the delay; the check before it, at 140, proves that
  // the cubes did not go early.
  Step(12);
  EXPECT_EQ(IdleInPool(), idle + lost);
}

TEST_F(PixelsTest, AFailedRunWithFewCubesLosesOne) {
  PixelContainer* container = Container(4, 4, 0.1f);
  container->AddPiece(9);
  Step();
  SwitchTo(GameState::Fail);
  // With nine cubes the loss is exactly one, where forty allowed a range.
  EXPECT_EQ(container->PieceCount(), 8);
}

TEST_F(PixelsTest, WhatAContainerHoldsIsItsObjectAndEverythingBelowItActiveOrNot) {
  PixelContainer* container = Container(2, 2, 0.1f);
  engine::Transform* box = container->transform();
  engine::GameObject* child = engine::GameObject::Create("Child");
  child->transform()->SetParent(box);
  engine::GameObject* grandchild = engine::GameObject::Create("Grandchild");
  grandchild->transform()->SetParent(child->transform());
  engine::GameObject* outside = engine::GameObject::Create("Outside");

  EXPECT_TRUE(PixelContainer::Holds(box));
  EXPECT_TRUE(PixelContainer::Holds(grandchild->transform()));
  EXPECT_FALSE(PixelContainer::Holds(outside->transform()));
  EXPECT_FALSE(PixelContainer::Holds(nullptr));
  container->gameObject()->SetActive(false);
  EXPECT_TRUE(PixelContainer::Holds(grandchild->transform())) << "an inactive box still holds";

  // Destroying the box would take its descendants along, so the grandchild is moved out first and
  // can still be asked about afterwards.
  grandchild->transform()->SetParent(nullptr);
  engine::Object::DestroyImmediate(container->gameObject());
  EXPECT_FALSE(PixelContainer::Holds(grandchild->transform())) << "a destroyed box holds nothing";
}

}  // namespace
}  // namespace pixels_test
