/*
 * Tests the cubes that preview the next level of a vehicle part while the player pays for it.
 * PreviewTest builds a player with a Vehicle holding the part models and a
 * PlayerTempPixelBehaviour below it, and Window stands in for the upgrade window that reports
 * payments. The tests tell two things apart: TempDataMap holds the cubes recorded as paid, and
 * tempPixels holds the cubes drawn. RegistAction has to come before Pay, because it hands Window
 * the callbacks that Pay calls.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "game/economy/UpgradeManager.h"
#include "game/pixels/PieceTag.h"
#include "game/pixels/PlayerTempPixelBehaviour.h"
#include "tests/game/pixels/PixelsTest.h"

namespace pixels_test {
namespace {

using engine::Vec3;

// The vehicle: its part models as children, found by tag.
class Vehicle : public engine::MonoBehaviour, public IPieceTagOwner {
public:
  std::map<PixelPieceTag, PieceTag*> parts;
  // Looks the tag up with count first, because operator[] would insert a null entry for an unknown
  // part.
  PieceTag* GetTag(PixelPieceTag tag) override { return parts.count(tag) ? parts[tag] : nullptr; }
  void ActiveTag(bool active, PixelPieceTag tag) override {
    // PixelPieceTag::None addresses all the parts at once.
    for (auto& [t, part] : parts)
      if (tag == PixelPieceTag::None || t == tag) part->gameObject()->SetActive(active);
  }
};

// The window's side: keeps the callbacks and replays payments.
class Window : public IPixelUpgradeSource {
public:
  std::map<UpgradeType, float> paid;  // share paid per part
  std::map<UpgradeType, PixelUpdateAction> actions;
  void RegistOnPixelUpdate(UpgradeType type, PixelUpdateAction::CallbackType action) override {
    // The callback runs once during registration with the share already stored, which is how a
    // payment made earlier reaches a new listener. It must run before the next line moves it away.
    // Levels count from 1 and the data index from 0, hence the minus one.
    action(Level(type) - 1, paid[type]);
    actions[type] += std::move(action);
  }
  // The share is the total paid so far, not an increment: paying 0.3 and then 0.45 means 45 of 100
  // cubes.
  void Pay(UpgradeType type, float share) {
    paid[type] = share;
    actions[type](Level(type) - 1, share);
  }
  static int Level(UpgradeType type) { return UpgradeManager::Instance().GetUpgrade(type)->level(); }
};

// Levels of 100 cubes, a row going down, the first level (index 0) unused by the preview.
PixelPieceData Row(int n, float x) {
  std::vector<Vec3> positions;
  std::vector<engine::Color> colors;
  for (int i = 0; i < n; ++i) {
    // Heights run from n * 0.1 down to 0.1, so 100 cubes start at 10.0. The x passed in tells the
    // levels apart.
    positions.emplace_back(x, static_cast<float>(n - i) * 0.1f, 0.0f);
    colors.push_back(engine::Color::green);
  }
  return PixelPieceData(std::move(positions), std::move(colors));
}

class PreviewTest : public PixelsTest {
protected:
  void SetUp() override {
    PixelsTest::SetUp();
    engine::GameObject* go = engine::GameObject::Create("Player");
    go->transform()->SetPosition({0, 0, 5});
    vehicle_ = go->AddComponent<Vehicle>();
    for (PixelPieceTag tag : {PixelPieceTag::Car, PixelPieceTag::Wheel, PixelPieceTag::Gun}) {
      engine::GameObject* part = engine::GameObject::Create("Part");
      part->transform()->SetParent(go->transform(), false);
      // Each part sits at a height equal to its tag's number, so a cube drawn at another part's
      // place would be noticed.
      part->transform()->SetLocalPosition({0, static_cast<float>(tag), 0});
      auto* model = part->AddComponent<PieceTag>();
      model->tag = tag;
      // Five levels give data indices 0 to 4. With 100 cubes in each, a paid share reads directly
      // as a cube count.
      for (int level = 0; level < 5; ++level) model->datas.push_back(Row(100, static_cast<float>(level)));
      vehicle_->parts[tag] = model;
    }
    engine::GameObject* preview = engine::GameObject::Create("Preview");
    preview->transform()->SetParent(go->transform(), false);
    // The preview is shifted from the player, so cubes placed relative to it instead of to the
    // part model would miss the position checked in the first test.
    preview->transform()->SetLocalPosition({1, 0, 0});
    preview_ = preview->AddComponent<PlayerTempPixelBehaviour>();
  }

  bool Active(PixelPieceTag tag) { return vehicle_->parts[tag]->gameObject()->activeSelf(); }
  std::size_t Recorded(PixelPieceTag tag) { return preview_->TempDataMap[tag].size(); }

  Vehicle* vehicle_ = nullptr;
  PlayerTempPixelBehaviour* preview_ = nullptr;
  Window window_;
};

TEST_F(PreviewTest, TheRegistrationAfterLoadingRecordsThePaidShareAndShowDrawsItInPlace) {
  // Stored directly and not through Pay, since no callback is registered yet. RegistAction then
  // receives it, and 0.3 of 100 cubes makes 30.
  window_.paid[UpgradeType::Pixel_Car] = 0.3f;
  preview_->RegistAction(window_);
  EXPECT_EQ(Recorded(PixelPieceTag::Car), 30u);
  EXPECT_TRUE(preview_->tempPixels.empty()) << "no cubes outside the stop";
  EXPECT_TRUE(Active(PixelPieceTag::Car));

  SwitchTo(GameState::Pause);
  preview_->Show();
  ASSERT_EQ(preview_->tempPixels.size(), 30u);
  EXPECT_FALSE(Active(PixelPieceTag::Car));
  EXPECT_FALSE(Active(PixelPieceTag::Wheel)) << "the wheel is always hidden while previews show";
  EXPECT_TRUE(Active(PixelPieceTag::Gun)) << "nothing paid for the gun";
  // Level 1 (data index 1, the next level) drawn where the car model would draw it.
  PieceTag* car = vehicle_->parts[PixelPieceTag::Car];
  EXPECT_LT(glm::distance(preview_->tempPixels[0]->transform()->position(),
                          car->transform()->TransformPoint(car->datas[1].positions[0])),
            1e-5f);

  preview_->HideAll();
  EXPECT_TRUE(preview_->tempPixels.empty());
  EXPECT_TRUE(Active(PixelPieceTag::Car));
  EXPECT_TRUE(Active(PixelPieceTag::Wheel));
  EXPECT_EQ(Recorded(PixelPieceTag::Car), 30u) << "kept for the next stop";
}

TEST_F(PreviewTest, PaymentsAtTheStopAddOnlyTheNewlyPaidCubes) {
  preview_->RegistAction(window_);
  SwitchTo(GameState::Pause);
  preview_->Show();
  window_.Pay(UpgradeType::Pixel_Gun, 0.3f);
  EXPECT_EQ(preview_->tempPixels.size(), 30u);
  EXPECT_FALSE(Active(PixelPieceTag::Gun));
  // The same pointer after the second payment shows that the first 30 cubes were kept and 15
  // added, not that 45 were drawn anew.
  const PixelPiece* first = preview_->tempPixels[0];
  window_.Pay(UpgradeType::Pixel_Gun, 0.45f);
  EXPECT_EQ(preview_->tempPixels.size(), 45u);
  EXPECT_EQ(preview_->tempPixels[0], first);
  EXPECT_EQ(Recorded(PixelPieceTag::Gun), 45u);
}

TEST_F(PreviewTest, AtThePartsLastLevelPaymentsChangeNothing) {
  // Four upgrades take the car from level 1 to 5, which is data index 4, the last one, so there is
  // no next level to preview.
  for (int i = 0; i < 4; ++i) UpgradeManager::Instance().GetUpgrade(UpgradeType::Pixel_Car)->Upgrade();
  ASSERT_EQ(Window::Level(UpgradeType::Pixel_Car), 5);
  preview_->RegistAction(window_);
  SwitchTo(GameState::Pause);
  preview_->Show();
  window_.Pay(UpgradeType::Pixel_Car, 0.5f);
  EXPECT_TRUE(preview_->tempPixels.empty());
  EXPECT_EQ(Recorded(PixelPieceTag::Car), 0u);
}

TEST_F(PreviewTest, ALevelUpAtTheStopClearsThatPartsPreviewAndRedrawsTheOthers) {
  preview_->RegistAction(window_);
  SwitchTo(GameState::Pause);
  preview_->Show();
  window_.Pay(UpgradeType::Pixel_Car, 0.2f);
  window_.Pay(UpgradeType::Pixel_Gun, 0.5f);
  UpgradeManager::Instance().GetUpgrade(UpgradeType::Pixel_Gun)->Upgrade();
  // The record is emptied within the Upgrade call, while the redraw comes later, so the drawn
  // cubes are checked after the step.
  EXPECT_EQ(Recorded(PixelPieceTag::Gun), 0u);
  // Runs 14 frames (0.2 * 60 + 2), well past the 0.1 s delay of the redraw.
  StepSeconds(0.2f);
  EXPECT_EQ(preview_->tempPixels.size(), 20u) << "only the car's preview is redrawn";
  EXPECT_TRUE(Active(PixelPieceTag::Gun)) << "the new gun model shows";
  EXPECT_FALSE(Active(PixelPieceTag::Car));
}

TEST_F(PreviewTest, ThePreviewDestroyedBeforeItsDelayedRedrawIsNotRedrawn) {
  // The redraw after a level-up is a delayed call that belongs to the preview, and the window and
  // the upgrades keep their callbacks after it has gone.
  preview_->RegistAction(window_);
  SwitchTo(GameState::Pause);
  preview_->Show();
  window_.Pay(UpgradeType::Pixel_Car, 0.2f);
  UpgradeManager::Instance().GetUpgrade(UpgradeType::Pixel_Gun)->Upgrade();  // redraws in 0.1 s
  // Destroyed at once, so the preview is gone before the delayed call falls due.
  engine::Object::DestroyImmediate(preview_->gameObject());
  StepSeconds(0.2f);
  // Window still holds the callback registered by the destroyed preview, so this payment calls it.
  window_.Pay(UpgradeType::Pixel_Car, 0.4f);
  UpgradeManager::Instance().GetUpgrade(UpgradeType::Pixel_Car)->Upgrade();
  StepSeconds(0.2f);
  // Nothing to see but that nothing reads the freed preview, which the asan suite checks.
  EXPECT_EQ(engine::GameObject::Find("Preview"), nullptr);
}

TEST_F(PreviewTest, ALevelUpAfterTheWindowClosedClearsThePreviewWithoutDrawingIt) {
  preview_->RegistAction(window_);
  SwitchTo(GameState::Pause);
  preview_->Show();
  window_.Pay(UpgradeType::Pixel_Car, 0.6f);
  // HideAll ends the showing but keeps the car's 60 recorded cubes, which the level-up below has
  // to clear.
  preview_->HideAll();
  SwitchTo(GameState::Playing);
  // A late icon completes the level after the window closed.
  UpgradeManager::Instance().GetUpgrade(UpgradeType::Pixel_Car)->Upgrade();
  // Waits past the redraw delay, so a redraw that ignored the closed window would show up here.
  StepSeconds(0.2f);
  EXPECT_TRUE(preview_->tempPixels.empty());
  EXPECT_TRUE(Active(PixelPieceTag::Car));
  EXPECT_EQ(Recorded(PixelPieceTag::Car), 0u) << "no stale entries for the next stop";

  // Paused for another reason, with the window closed: payments record but draw nothing.
  SwitchTo(GameState::Pause);
  // The pause alone does not bring the cubes back, as Show has not been called again. The record
  // still grows to 0.1 of 100, or 10.
  window_.Pay(UpgradeType::Pixel_Car, 0.1f);
  EXPECT_TRUE(preview_->tempPixels.empty());
  EXPECT_TRUE(Active(PixelPieceTag::Car));
  EXPECT_EQ(Recorded(PixelPieceTag::Car), 10u);
}

}  // namespace
}  // namespace pixels_test
