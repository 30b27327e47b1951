/*
 * Each test puts a level, and often money, into the preferences first and then builds an upgrade
 * record or the manager, because a new record takes its level from what is stored. It then
 * compares level, price and value, or buys a level and listens through a callback. Registering a
 * callback calls it at once, so expected call counts and logs include that first call. The last
 * fixture registers its own small set of classes to test how the manager finds records by name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ClassRegistry.h"
#include "game/core/PlayerPrefsHelp.h"
#include "game/core/ReflectionHelp.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/UpgradeManager.h"
#include "game/economy/UpgradeRecords.h"
#include "game/ui/framework/UIManager.h"
#include "tests/game/economy/EconomyTest.h"

namespace economy_test {
namespace {

using ORLEQ::Manager::UIManager;

// The record of the class named `name`, at the stored level `level` (none stored for 0).
std::unique_ptr<UpgradeBase> Record(const char* name, int level) {
  // Zero is not written, so it means that nothing is stored; a 0 that is really stored is a
  // different case, reported as out of range. The save must come before the record is created.
  if (level > 0) PlayerPrefsHelp::Save(name, level);
  return ReflectionHelp::CreateInstance<UpgradeBase>(engine::ClassRegistry::Instance().Find(name));
}

class UpgradeTest : public EconomyTest {};

// The rows with a money price fit cost = 100 + 169 × (level - 1): level 10 gives 100 + 1521 = 1621
// and level 30 gives 5001. Income is worth 1 + 0.1 × (level - 1) and Hurt 0.1 × (level - 1), so
// 1.9 and 0.9 at level 10. The Pixel records cost 0 and are worth 800 per level.
TEST_F(UpgradeTest, CostsAndValuesFollowTheLevel) {
  const struct {
    const char* record;
    int storedLevel;  // 0: nothing stored
    int level;
    int cost;
    float value;
    bool atMax;
  } cases[] = {
      {"Income", 0, 1, 100, 1.0f, false},     {"Speed", 0, 1, 100, 0.0f, false},
      {"Hurt", 0, 1, 100, 0.0f, false},       {"Income", 10, 10, 1621, 1.9f, false},
      {"Hurt", 10, 10, 1621, 0.9f, false},    {"Hurt", 29, 29, 4832, 2.8f, false},
      {"Hurt", 30, 30, 5001, 2.9f, true},     {"Pixel_Car", 0, 1, 0, 800.0f, false},
      {"Pixel_Gun", 1, 1, 0, 800.0f, false},  {"Pixel_Gun", 2, 2, 0, 1600.0f, false},
      {"Pixel_Gun", 3, 3, 0, 2400.0f, false}, {"Pixel_Gun", 4, 4, 0, 3200.0f, false},
      {"Pixel_Gun", 5, 5, 0, 4000.0f, true},
  };
  for (const auto& c : cases) {
    PlayerPrefsHelp::DeleteAll();
    const auto record = Record(c.record, c.storedLevel);
    ASSERT_NE(record, nullptr) << c.record;
    const std::string at = std::string(c.record) + " " + std::to_string(c.storedLevel);
    EXPECT_EQ(record->ID(), c.record) << at;
    EXPECT_EQ(record->level(), c.level) << at;
    EXPECT_EQ(record->cost(), c.cost) << at;
    EXPECT_FLOAT_EQ(record->value(), c.value) << at;
    EXPECT_EQ(record->ReachMaxLevel(), c.atMax) << at;
  }
}

TEST_F(UpgradeTest, AStoredLevelOutOfRangeIsReadAsTheNearestLevelAndReported) {
  const struct {
    const char* record;
    int stored;
    int level;
  } cases[] = {{"Income", 0, 1}, {"Hurt", -3, 1}, {"Speed", 31, 30}, {"Pixel_Gun", 9, 5}};
  for (const auto& c : cases) {
    PlayerPrefsHelp::DeleteAll();
    log_->Clear();
    // Saved directly, since Record() skips zero and negative levels, which two of the rows need.
    PlayerPrefsHelp::Save(c.record, c.stored);
    const auto record = ReflectionHelp::CreateInstance<UpgradeBase>(engine::ClassRegistry::Instance().Find(c.record));
    ASSERT_NE(record, nullptr) << c.record;
    EXPECT_EQ(record->level(), c.level) << c.record;
    EXPECT_GE(record->cost(), 0) << c.record;
    EXPECT_EQ(ErrorCount(), 1) << c.record;
    EXPECT_TRUE(Logged(std::string(c.record) + ": the stored level " + std::to_string(c.stored))) << log_->Text();
    EXPECT_EQ(PlayerPrefsHelp::GetInt(c.record, 0), c.stored) << "nothing is written until a purchase";
  }
}

// The first entry comes from registration and shows the old state. By the second call the level is
// 11, the price of level 10 has been paid, 2000 - 1621 = 379, and cost() already gives the next
// price, 100 + 169 × 10 = 1790.
TEST_F(UpgradeTest, BuyingALevelStoresItChargesTheOldCostAndThenTellsListeners) {
  PlayerPrefsHelp::Save("Money", 2000);
  const auto hurt = Record("Hurt", 10);
  std::vector<std::string> heard;
  hurt->RegistOnUpgradeCallback([&](UpgradeBase& record) {
    heard.push_back(std::to_string(record.level()) + " cost " + std::to_string(record.cost()) + " money " +
                    std::to_string(MoneyManager::Instance().Currency()));
  });
  hurt->Upgrade();

  EXPECT_EQ(heard, (std::vector<std::string>{"10 cost 1621 money 2000", "11 cost 1790 money 379"}));
  EXPECT_EQ(PlayerPrefsHelp::GetInt("Hurt", 0), 11);
  EXPECT_FLOAT_EQ(hurt->value(), 1.0f);
  EXPECT_EQ(PlayerPrefsHelp::GetInt("Money", 0), 379);
}

TEST_F(UpgradeTest, AtTheMaximumUpgradeDoesNothing) {
  // More than the 5001 that level 30 gives as its cost, so it is the maximum level that stops the
  // purchase and not a lack of money.
  PlayerPrefsHelp::Save("Money", 9000);
  const auto hurt = Record("Hurt", 30);
  int calls = 0;
  hurt->RegistOnUpgradeCallback([&](UpgradeBase&) { ++calls; });
  hurt->Upgrade();
  EXPECT_EQ(calls, 1);  // the call at registration only
  EXPECT_EQ(hurt->level(), 30);
  EXPECT_EQ(MoneyManager::Instance().Currency(), 9000);
}

TEST_F(UpgradeTest, BuildingAPixelLevelChargesNoMoneyAndRaisesTheNextPrice) {
  PlayerPrefsHelp::Save("Money", 500);
  const auto gun = Record("Pixel_Gun", 4);
  gun->Upgrade();
  EXPECT_EQ(gun->level(), 5);
  EXPECT_TRUE(gun->ReachMaxLevel());
  EXPECT_FLOAT_EQ(gun->value(), 4000.0f);
  EXPECT_EQ(MoneyManager::Instance().Currency(), 500);
  EXPECT_EQ(PlayerPrefsHelp::GetInt("Pixel_Gun", 0), 5);
}

TEST_F(UpgradeTest, RemovedListenersHearNothingMore) {
  const auto speed = Record("Speed", 0);
  int calls = 0;
  const UpgradeBase::UpgradeCallback::CallbackType listener = [&](UpgradeBase&) { ++calls; };
  speed->RegistOnUpgradeCallback(listener);
  speed->RemoveOnUpgradeCallback(listener);
  speed->Upgrade();
  EXPECT_EQ(calls, 1);
}

TEST_F(UpgradeTest, TheManagerHoldsOneRecordPerUpgradeTypeFoundByName) {
  // Stored before the manager is asked for, so its Income record starts at level 3 with the value
  // 1 + 0.1 × 2 = 1.2.
  PlayerPrefsHelp::Save("Income", 3);
  UpgradeManager& upgrades = UpgradeManager::Instance();
  EXPECT_EQ(upgrades.GetUpgrade(UpgradeType::None), nullptr);
  const struct {
    UpgradeType type;
    const char* id;
    float value;
  } cases[] = {
      {UpgradeType::Income, "Income", 1.2f},
      {UpgradeType::Speed, "Speed", 0.0f},
      {UpgradeType::Hurt, "Hurt", 0.0f},
      {UpgradeType::Pixel_Car, "Pixel_Car", 800.0f},
      {UpgradeType::Pixel_Gun, "Pixel_Gun", 800.0f},
  };
  for (const auto& c : cases) {
    const UpgradeBase* record = upgrades.GetUpgrade(c.type);
    ASSERT_NE(record, nullptr) << c.id;
    EXPECT_EQ(record->ID(), c.id);
    EXPECT_FLOAT_EQ(upgrades.GetUpgradeValue(c.type), c.value) << c.id;
  }
  EXPECT_NE(dynamic_cast<const Pixel_Gun*>(upgrades.GetUpgrade(UpgradeType::Pixel_Gun)), nullptr);

  std::vector<int> levels;
  upgrades.RegistUpgradeCallback(UpgradeType::Income, [&](UpgradeBase& record) { levels.push_back(record.level()); });
  upgrades.GetUpgrade(UpgradeType::Income)->Upgrade();
  EXPECT_EQ(levels, (std::vector<int>{3, 4}));
}

// The manager is made before the windows, so the look-up has to wait for Initialize(), and the log
// must not mention the window until then. The three reports belong to Income, Speed and Hurt; the
// two Pixel records cost no money and look for no window.
TEST_F(UpgradeTest, MoneyUpgradesLookForTheUpgradeWindowOnceTheWindowsExist) {
  UpgradeManager::Instance();
  EXPECT_FALSE(log_->Contains("UpgradePanel"));
  UIManager::Instance().Initialize();
  // One look-up per money upgrade; no upgrade window is registered here, so each is reported.
  EXPECT_EQ(log_->Count("<color=#FF0000>UI dont contains UpgradePanel</color>"), 3) << log_->Text();
}

// A game class whose name merely contains a record's name, registered before the records.
class HurtEffect : public UpgradeBase {
public:
  // Called from this constructor, where virtual calls already reach the overrides below; from the
  // constructor of UpgradeBase they would not.
  HurtEffect() { Load(); }
  int maxLevel() const override { return 1; }
  float CalculateValue() const override { return -1.0f; }
  int CalculateCost() const override { return -1; }
};

class UpgradeLookupTest : public EconomyTest {
protected:
  // Replaces the base version without calling it, so Speed and both Pixel records have no class
  // here. HurtEffect goes in first, so a search by part of a name in registration order would meet
  // it before Hurt.
  void RegisterClasses() override {
    engine::ClassRegistry::Instance().Register<HurtEffect>("HurtEffect");
    auto& registry = engine::ClassRegistry::Instance();
    registry.Register<Income>("Income");
    registry.Register<Hurt>("Hurt");
  }
};

TEST_F(UpgradeLookupTest, RecordsAreFoundByTheirExactNameAndAMissingOneIsReported) {
  UpgradeManager& upgrades = UpgradeManager::Instance();
  EXPECT_NE(dynamic_cast<Hurt*>(upgrades.GetUpgrade(UpgradeType::Hurt)), nullptr);
  EXPECT_EQ(upgrades.GetUpgrade(UpgradeType::Speed), nullptr);
  EXPECT_EQ(upgrades.GetUpgradeValue(UpgradeType::Speed), 0.0f);
  EXPECT_TRUE(log_->Contains("no upgrade record class Speed"));
  // This test does not ask for Pixel_Gun, so its report comes from setting up the manager and not
  // from a look-up.
  EXPECT_TRUE(log_->Contains("no upgrade record class Pixel_Gun"));
  // Subscribing to a missing record does nothing.
  int calls = 0;
  upgrades.RegistUpgradeCallback(UpgradeType::Speed, [&](UpgradeBase&) { ++calls; });
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace economy_test
