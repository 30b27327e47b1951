// The fast content parser against nlohmann's: the same tree, value kinds included, for what it
// takes, and nothing taken that the reference parser would refuse.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/ContentText.h"
#include "engine/core/PlainJsonParser.h"
#include "tests/support/JsonTrees.h"

namespace engine::test {
namespace {

using nlohmann::json;

TEST(PlainJsonParserTest, TakesPlainJsonAndBuildsTheReferenceTree) {
  // The number list sits on the edges where the value kind changes: 18446744073709551615 still
  // fits an unsigned 64-bit integer, and one more has to become a floating-point value. The
  // repeated key "a" checks that both parsers settle duplicates alike.
  const char* texts[] = {
      R"({"positions": [[0.41, 1, 0.2538], [-0.2929, 1e2, -3E-2]], "colors": [[1, 0.5, 0.25, 1]]})",
      R"([0, -0, -0.0, 18446744073709551615, 18446744073709551616, -9223372036854775808,
          -9223372036854775809, 0.1, 2.2250738585072014e-308, 1.7976931348623157e308, 123456789012345678901234567890])",
      R"({"a": 1, "a": 2, "b": {"a": [true, false, null]}, "": ""})",
      " \t\r\n{ \"name\" : \"x\" , \"empty\" : [ ] , \"none\" : { } } \n",
      R"({"text": "tab\t quote\" slash\/ back\\ \b\f\n\r", "中文": "金币 +{0} ✓ 😀"})",
      R"("just a string")",
      "42",
      "[[[[]]]]",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    json fast;
    ASSERT_TRUE(PlainJsonParser::Parse(text, fast));
    ExpectSameTree(fast, json::parse(text), "");
  }
}

TEST(PlainJsonParserTest, LeavesEveryFaultAndRareFormToTheReferenceParser) {
  const char* texts[] = {
      "",
      "   ",
      "{",
      "[1, 2",
      "[1,]",
      "{\"a\": 1,}",
      "{\"a\" 1}",
      "{a: 1}",
      "[01]",
      "[1.]",
      "[.5]",
      "[+1]",
      "[-]",
      "[1e]",
      "[1e+]",
      "[0x10]",
      "[NaN]",
      "[tru]",
      "[nul]",
      "{} {}",
      "[1] x",
      "\"open",
      "\"bad \\q escape\"",
      "\"control \x01 char\"",
      "\"\xC3\"",
      "\"\xC0\xAF\"",
      "\"\xED\xA0\x80\"",
      "\"\xF4\x90\x80\x80\"",
      "\"\\u00e9\"",
      "\xEF\xBB\xBF{}",
      "[1e999]",
      "[-1e999]",
      "[1e-400]",
      "// note\n{}",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    json fast;
    EXPECT_FALSE(PlainJsonParser::Parse(text, fast));
  }
}

// Every JSON file the game ships is taken by the fast parser, with the reference tree.
TEST(PlainJsonParserTest, EveryShippedContentFileParsesAsTheReferenceParserReadsIt) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(PIXELWAY_CONTENT_DIR)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().string());
    std::string text;
    ASSERT_TRUE(ReadTextFile(entry.path(), text));
    json fast;
    // A refusal fails the test even for valid JSON, so content that uses one of the declined forms
    // shows up here, with its path in the trace.
    ASSERT_TRUE(PlainJsonParser::Parse(text, fast));
    ExpectSameTree(fast, json::parse(text), "");
    ++files;
  }
  // Guards against a pass that proves nothing, since a directory without JSON files would skip
  // every check in the loop.
  EXPECT_GT(files, 50);
}

}  // namespace
}  // namespace engine::test
