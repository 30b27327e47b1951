/*
 * Checks how the money and pixel balances start, change, notify listeners and reach the stored
 * preferences. A change updates the balance in memory, calls the listeners and then saves, so a
 * listener can see the new balance next to the old stored one. Money is read back from its key on
 * start, whereas pixels start at zero whatever is stored. Tests that need a starting balance save
 * it before they first use the manager.
 */
#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "game/core/PlayerPrefsHelp.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/PixelCurrencyManager.h"
#include "tests/game/economy/EconomyTest.h"

namespace economy_test {
namespace {

class CurrencyTest : public EconomyTest {};

TEST_F(CurrencyTest, ListenersHearTheBalanceAtOnceAndEveryChangeBeforeItIsStored) {
  PlayerPrefsHelp::Save("Money", 250);
  MoneyManager& money = MoneyManager::Instance();
  // (value passed, balance read, value stored) at each call.
  std::vector<std::pair<int, std::pair<int, int>>> heard;
  // Registering calls the listener at once with the current balance, which accounts for the first
  // of the three entries below.
  money.RegistOnCurrencyChangeAction([&](int value) {
    heard.push_back({value, {money.Currency(), PlayerPrefsHelp::GetInt("Money", -1)}});
  });
  // 250 - 100 = 150 is already the balance when the listener runs, but the store still holds 250.
  // The next change to 400 likewise finds 150 stored.
  money.Earn(-100);
  money.SetCurrency(400);

  EXPECT_EQ(heard, (std::vector<std::pair<int, std::pair<int, int>>>{
                       {250, {250, 250}}, {150, {150, 250}}, {400, {400, 150}}}));
  EXPECT_EQ(PlayerPrefsHelp::GetInt("Money", -1), 400);
}

TEST_F(CurrencyTest, EarningBelowZeroIsTheCallersToPrevent) {
  PlayerPrefsHelp::Save("Money", 250);
  MoneyManager::Instance().Earn(-300);
  // Earn does not stop at zero: 250 - 300 gives -50, and that debt is stored as it is.
  EXPECT_EQ(MoneyManager::Instance().Currency(), -50);
  EXPECT_EQ(PlayerPrefsHelp::GetInt("Money", 0), -50);
}

TEST_F(CurrencyTest, EarningSaturatesAtTheEndsOfTheIntegerRange) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  PlayerPrefsHelp::Save("Money", kMax - 5);  // an edited settings file
  MoneyManager& money = MoneyManager::Instance();
  struct Case {
    int start, earn, expected;
  };
  const Case cases[] = {{kMax - 5, 100, kMax}, {kMax, kMax, kMax}, {kMax, 1, kMax},
                        {kMin + 3, -10, kMin}, {kMin, kMin, kMin}, {10, -20, -10}};
  // SetCurrency puts each case at its own start. From kMax - 5, earning 100 would overflow an int,
  // so the balance stops at kMax, and the stored value must match it.
  for (const Case& c : cases) {
    money.SetCurrency(c.start);
    money.Earn(c.earn);
    EXPECT_EQ(money.Currency(), c.expected) << c.start << " + " << c.earn;
    EXPECT_EQ(PlayerPrefsHelp::GetInt("Money", 0), c.expected);
  }
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(CurrencyTest, AStoredDebtIsReadAsNothingWithOneErrorLine) {
  PlayerPrefsHelp::Save("Money", -40);
  // A negative balance can be reached and saved while playing, but on the next start it is
  // replaced by 0 and reported.
  EXPECT_EQ(MoneyManager::Instance().Currency(), 0);
  EXPECT_EQ(ErrorCount(), 1);
  EXPECT_TRUE(log_->Contains("Money: the stored balance -40 is negative; starting from 0"));
}

TEST_F(CurrencyTest, MoneyStartsAtZeroOnAFreshInstallAndStoresNothingUntilItChanges) {
  EXPECT_EQ(MoneyManager::Instance().Currency(), 0);
  // Reading the balance must not create the key; it appears with the first change.
  EXPECT_FALSE(PlayerPrefsHelp::Exist("Money"));
}

TEST_F(CurrencyTest, PixelsAreStoredUnderTheirOwnKeyAndNotReadBackByTheManager) {
  PlayerPrefsHelp::Save("PixelCurrency", 30);
  PixelCurrencyManager& pixels = PixelCurrencyManager::Instance();
  // The pixel container restores the balance; the manager starts empty.
  EXPECT_EQ(pixels.Currency(), 0);
  pixels.Earn(12);
  // The manager counts from 0, so 12 replaces the stored 30 and does not add up to 42. Restoring
  // the balance has to come first if the old amount is to be kept.
  EXPECT_EQ(PlayerPrefsHelp::GetInt("PixelCurrency", 0), 12);
  EXPECT_EQ(MoneyManager::Instance().Currency(), 0);
}

}  // namespace
}  // namespace economy_test
