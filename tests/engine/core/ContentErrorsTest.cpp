/*
 * Feeds broken templates, scenes and JSON text to the content loaders and checks that each fault
 * gives exactly one error line that names the place. OneErrorWith is the shared check: it takes
 * what has been logged, empties the log and compares, so it must follow directly on the call under
 * test. The tests then look at what survived: nothing for malformed text, the healthy part of a
 * template for a fault inside it, and the current scene for a failed scene load.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/base/JsonNesting.h"
#include "engine/core/ContentText.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "tests/engine/core/CoreTest.h"
#include "tests/engine/core/TestComponents.h"

namespace engine::test {
namespace {

class ContentErrorsTest : public CoreTest {
protected:
  void SetUp() override {
    CoreTest::SetUp();
    RegisterTestComponents();
  }

  // The one error line logged since the last call, or a failure naming how many there were.
  ::testing::AssertionResult OneErrorWith(const std::vector<std::string>& fragments) {
    // The entries are copied before the log is cleared, so the next call starts from an empty log
    // even when this one returns a failure.
    const auto entries = log_->Entries();
    log_->Clear();
    // Lines of every level count, so an extra warning or info line next to the error fails the
    // check too.
    if (entries.size() != 1 || entries[0].level != LogLevel::Error) {
      std::string all;
      for (const auto& e : entries) all += "\n  " + e.text;
      return ::testing::AssertionFailure() << entries.size() << " lines instead of one error:" << all;
    }
    for (const std::string& f : fragments)
      if (entries[0].text.find(f) == std::string::npos)
        return ::testing::AssertionFailure() << "\"" << entries[0].text << "\" lacks \"" << f << "\"";
    return ::testing::AssertionSuccess();
  }
};

// One broken file and the position its error must give. A range of columns allows for a token
// longer than one character: for the missing colon any column from 9 to 15 passes.
struct MalformedCase {
  const char* path;
  int line;
  // The columns of the offending token: the reported column must fall on it.
  int firstColumn;
  int lastColumn;
};

TEST_F(ContentErrorsTest, MalformedTemplateIsOneErrorWithItsPositionAndLoadsNothing) {
  const MalformedCase cases[] = {
      {"Broken/DoubleComma", 3, 14, 14},
      {"Broken/MissingColon", 3, 9, 15},
      {"Broken/Trailing", 2, 1, 1},
      {"Broken/Truncated", 3, 1, 1},
  };
  for (const MalformedCase& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Resources::LoadTemplate(c.path), nullptr);
    // This has to be an ASSERT, because the next line reads the first entry.
    ASSERT_EQ(log_->Entries().size(), 1u) << log_->Text();
    // The text is copied out because OneErrorWith clears the log. The match results also point
    // into this string, so it must live as long as they do.
    const std::string line = log_->Entries()[0].text;
    EXPECT_TRUE(OneErrorWith({"malformed JSON"}));
    std::smatch m;
    ASSERT_TRUE(std::regex_search(line, m, std::regex(std::string(c.path) + R"(\.json:(\d+):(\d+): )"))) << line;
    EXPECT_EQ(std::stoi(m[1]), c.line) << line;
    EXPECT_GE(std::stoi(m[2]), c.firstColumn) << line;
    EXPECT_LE(std::stoi(m[2]), c.lastColumn) << line;

    EXPECT_EQ(Resources::LoadTemplate(c.path), nullptr);
    EXPECT_TRUE(log_->Entries().empty()) << "a broken file is reported once";
  }
  // Checked after all the files: no failed load may leave a half-built object in the world.
  EXPECT_TRUE(runtime_->world().objects().empty());
}

TEST_F(ContentErrorsTest, NestingPastTheLimitIsOneErrorWithItsPositionWhateverTheStack) {
  struct Case {
    const char* label;
    std::string text;
    bool refused;
    std::size_t column;  // of the bracket that goes one level too deep
  };
  const std::string deepest(kMaxJsonNesting, '[');
  const Case cases[] = {
      {"at the limit", deepest + std::string(kMaxJsonNesting, ']'), false, 0},
      {"one past it", "\n " + deepest + "[" + std::string(kMaxJsonNesting + 1, ']'), true, kMaxJsonNesting + 2},
      {"far past it, unclosed", std::string(100000, '{'), true, kMaxJsonNesting + 1},
      {"brackets in strings do not count", "[\"" + std::string(1000, '[') + "\\\"[\"]", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string& text = c.text;
    const nlohmann::json j = ParseJsonReporting(text, "Deep.json");
    if (!c.refused) {
      EXPECT_FALSE(j.is_discarded());
      EXPECT_TRUE(log_->Entries().empty()) << log_->Text();
      continue;
    }
    EXPECT_TRUE(j.is_discarded());
    const int line = text[0] == '\n' ? 2 : 1;
    EXPECT_TRUE(OneErrorWith({"Deep.json:" + std::to_string(line) + ":" + std::to_string(c.column) + ": ",
                              "nested deeper than " + std::to_string(kMaxJsonNesting) + " levels"}));
  }
}

struct FaultCase {
  const char* path;
  std::vector<std::string> fragments;  // what the error line must name
};

// Unlike malformed text, a fault in one entry costs only that entry: each file must still give an
// object whose turret has the damage 4.
TEST_F(ContentErrorsTest, FaultInsideATemplateIsOneErrorNamingItAndTheRestLoads) {
  const FaultCase cases[] = {
      {"Broken/UnknownType", {"Broken/UnknownType.json", "Nonexistent", "/components/0"}},
      {"Broken/UnknownField", {"Broken/UnknownField.json", "\"damgae\"", "Turret"}},
      {"Broken/UnknownKey", {"Broken/UnknownKey.json", "\"colour\""}},
      {"Broken/MissingTemplate", {"Broken/MissingTemplate.json", "\"Nowhere\"", "/children/0"}},
      {"Broken/BadPath", {"Broken/BadPath.json", "\"Barrel/Nope\"", "muzzle"}},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.path);
    GameObject* loaded = Resources::LoadTemplate(c.path);
    EXPECT_TRUE(OneErrorWith(c.fragments));
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded->GetComponent<Turret>(), nullptr);
    EXPECT_EQ(loaded->GetComponent<Turret>()->damage, 4);
  }
}

TEST_F(ContentErrorsTest, WrongValueTypeIsOneErrorAndTheFieldKeepsItsDefault) {
  GameObject* loaded = Resources::LoadTemplate("Broken/WrongValue");
  EXPECT_TRUE(OneErrorWith({"Broken/WrongValue.json", "damage", "whole number"}));
  ASSERT_NE(loaded, nullptr);
  // The rejected value is not converted or replaced by zero; the field still reads 1.
  EXPECT_EQ(loaded->GetComponent<Turret>()->damage, 1);
  EXPECT_FLOAT_EQ(loaded->GetComponent<Turret>()->range, 4.0f);
}

TEST_F(ContentErrorsTest, MalformedSceneIsOneErrorAndTheCurrentSceneStays) {
  ASSERT_TRUE(Scenes::LoadBuildList());
  ASSERT_TRUE(Scenes::LoadSceneNow(0));
  // The count is taken while the good scene is loaded, so the comparison below catches objects
  // lost as well as objects added by the failed load.
  const std::size_t objects = runtime_->world().objects().size();
  // Whatever loading the good scene logged must not count towards the single error expected next.
  log_->Clear();

  EXPECT_FALSE(Scenes::LoadSceneNow(Scenes::BuildIndexOf("Broken")));
  EXPECT_TRUE(OneErrorWith({"Scenes/Broken.json:3:1:", "malformed JSON"}));
  EXPECT_EQ(Scenes::activeSceneName(), "Title");
  EXPECT_EQ(runtime_->world().objects().size(), objects);
  EXPECT_NE(GameObject::Find("Logo"), nullptr);
}

TEST_F(ContentErrorsTest, UnknownSceneIsOneErrorAndNothingChanges) {
  ASSERT_TRUE(Scenes::LoadBuildList());
  ASSERT_TRUE(Scenes::LoadSceneNow(0));
  log_->Clear();
  Scenes::LoadScene("Nowhere");
  // The error is expected straight after the call, before any frame has run.
  EXPECT_TRUE(OneErrorWith({"\"Nowhere\""}));
  Scenes::LoadScene(7);
  EXPECT_TRUE(OneErrorWith({"7"}));
  // A frame is run so that a scene change left pending by either call would show in the checks
  // below.
  Step();
  EXPECT_EQ(Scenes::activeSceneName(), "Title");
  EXPECT_NE(GameObject::Find("Logo"), nullptr);
}

}  // namespace
}  // namespace engine::test
