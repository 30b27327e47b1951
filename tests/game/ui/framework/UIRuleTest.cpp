/*
 * Tests the rules that map an object's name to a control type, using a rule record loaded from the
 * test content and one empty rule built in place. A rule matches when the name contains one of its
 * fragments, and rules are tried in record order. The single form returns the first match, the
 * list form every match, and both overwrite what the caller passed in.
 */
#include "game/ui/framework/UIRule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "tests/game/ui/framework/UiFrameworkTest.h"

namespace ui_test {
namespace {

// Loading goes through the content folder of the fixture's runtime, and the tests assert that the
// result is not null before using it.
class UIRuleTest : public UiFrameworkTest {
protected:
  // Button by "Btn"/"Button", Image by "Img"/"Icon", Text by "Txt"/"Label", as authored.
  const UIRule* Rules() const { return engine::Resources::Load<UIRule>("Rule/UIRule"); }
};

TEST_F(UIRuleTest, TheRecordLoadsItsRulesInOrder) {
  const UIRule* rule = Rules();
  ASSERT_NE(rule, nullptr) << log_->Text();
  ASSERT_EQ(rule->rules.size(), 3u);
  EXPECT_EQ(rule->rules[1].controlName, "Image");
  EXPECT_EQ(rule->rules[1].ruleNames, (std::vector<std::string>{"Img", "Icon"}));
}

TEST_F(UIRuleTest, TheFirstMatchingRuleGivesTheControlName) {
  const UIRule* rule = Rules();
  ASSERT_NE(rule, nullptr);
  const struct {
    const char* name;
    bool found;
    const char* controlName;
  } cases[] = {
      {"StartBtn", true, "Button"}, {"IconLabel", true, "Image"},  // rules in order: Image before Text
      {"BtnIcon@", true, "Button"}, {"Background", false, ""},    {"btn", false, ""},  // fragments match case by case
  };
  for (const auto& c : cases) {
    // The stale value shows that a miss clears the output: "Background" has to leave an empty
    // string behind and not the old content.
    std::string controlName = "stale";
    EXPECT_EQ(rule->TryGetControlName(c.name, controlName), c.found) << c.name;
    EXPECT_EQ(controlName, c.controlName) << c.name;
  }
}

TEST_F(UIRuleTest, TheListFormGivesEveryMatchingRuleOnceInRuleOrder) {
  const UIRule* rule = Rules();
  ASSERT_NE(rule, nullptr);
  std::vector<std::string> names{"stale"};
  // The name holds the fragments in the order Label, Icon, Btn, Button, yet the result follows the
  // rules. "Btn" and "Button" belong to one rule, so Button is listed once.
  EXPECT_TRUE(rule->TryGetControlName("LabelIconBtnButton", names));
  EXPECT_EQ(names, (std::vector<std::string>{"Button", "Image", "Text"}));
  EXPECT_FALSE(rule->TryGetControlName("Background", names));
  EXPECT_TRUE(names.empty());
}

// The check is static and looks at the name alone, so these cases need neither a runtime nor a
// rule record.
TEST(UIRuleMatchable, AnAtSignMarksAMatchableControl) {
  EXPECT_TRUE(UIRule::CheckMatchableControl("ButtonRoot@"));
  EXPECT_TRUE(UIRule::CheckMatchableControl("@"));
  EXPECT_FALSE(UIRule::CheckMatchableControl("ButtonRoot"));
  EXPECT_FALSE(UIRule::CheckMatchableControl(""));
}

TEST(UIRuleEmpty, NoRulesMatchNothing) {
  const UIRule rule;
  std::string controlName;
  EXPECT_FALSE(rule.TryGetControlName("StartBtn", controlName));
}

}  // namespace
}  // namespace ui_test
