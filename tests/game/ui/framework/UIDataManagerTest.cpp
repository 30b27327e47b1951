/*
 * Exercises the window record and the store that keeps one record per window object. The two
 * record tests build WinData directly and compare its derived name and its text form. The store
 * test uses the shared UIDataManager instance, so it runs in a fixture that sets up a fresh
 * runtime, and it reads the captured log to see how misuse is reported.
 */
#include "game/ui/framework/UIDataManager.h"

#include <gtest/gtest.h>

#include "engine/core/ClassRegistry.h"
#include "game/ui/framework/WinData.h"
#include "tests/game/ui/framework/UiFrameworkTest.h"

namespace ui_test {
namespace {

using ORLEQ::Manager::UIDataManager;
using ORLEQ::UIFramework::WinData;
using ORLEQ::UIFramework::WinEnum;
using ORLEQ::UIFramework::WinType;

// The name is whatever follows the last slash plus "Panel": "UI/Sub/PixelUpgrade" gives
// "PixelUpgradePanel". A path without a slash is used whole, and an empty path leaves the bare
// suffix.
TEST(WinDataTest, NameIsTheLastPathSegmentFollowedByPanel) {
  const struct {
    const char* path;
    const char* name;
  } cases[] = {
      {"UI/Main", "MainPanel"},
      {"UI/Sub/PixelUpgrade", "PixelUpgradePanel"},
      {"Main", "MainPanel"},
      {"", "Panel"},
  };
  for (const auto& c : cases) EXPECT_EQ(WinData(WinEnum::Main, c.path, WinType::Normal).name, c.name) << c.path;
}

TEST(WinDataTest, TextFormNamesIdentifierPathAndKind) {
  EXPECT_EQ(WinData(WinEnum::PixelUpgrade, "UI/PixelUpgrade", WinType::Normal).ToString(),
            "PixelUpgrade: path => UI/PixelUpgrade, type => Normal");
  // The empty record of a failed lookup.
  const WinData empty;
  EXPECT_EQ(empty.path, "");
  EXPECT_EQ(empty.name, "");
  EXPECT_EQ(empty.ToString(), "0: path => , type => 0");
}

class UIDataManagerTest : public UiFrameworkTest {
protected:
  void SetUp() override {
    UiFrameworkTest::SetUp();
    // The second argument is the full name that the store's error lines below end with.
    engine::ClassRegistry::Instance().Register<MainPanel>("MainPanel", "Game.MainPanel");
  }
};

TEST_F(UIDataManagerTest, KeepsTheFirstRecordAndReportsMisuseByTheWindowsFullName) {
  MainPanel window;
  UIDataManager& store = UIDataManager::Instance();
  store.Register(&window, WinData(WinEnum::Main, "UI/Main", WinType::Normal));
  // The same window pointer is the key again, so this call is refused with an error and the path
  // stays "UI/Main".
  store.Register(&window, WinData(WinEnum::Fail, "UI/Fail", WinType::Notify));
  EXPECT_EQ(store.GetUIData(&window).path, "UI/Main");

  store.Remove(&window);
  const WinData gone = store.GetUIData(&window);
  EXPECT_EQ(gone.path, "");
  EXPECT_EQ(gone.enum_, static_cast<WinEnum>(0));
  store.Remove(&window);

  // Three calls were misuse: the second Register, the lookup after the removal and the second
  // Remove. The first Remove succeeds and logs nothing, hence three errors in call order.
  std::vector<std::string> errors;
  for (const auto& entry : log_->Entries())
    if (entry.level == engine::LogLevel::Error) errors.push_back(entry.text);
  EXPECT_EQ(errors, (std::vector<std::string>{"ComMap contains Game.MainPanel", "ComMap dont contain Game.MainPanel",
                                              "ComMap dont contain Game.MainPanel"}));
}

}  // namespace
}  // namespace ui_test
