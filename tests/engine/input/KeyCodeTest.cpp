/*
 * Checks the table that ties key names to numeric codes, in both directions, and the look-up that
 * turns a mouse key into a button index. A look-up without an answer gives an empty optional,
 * whereas a code without a name gives the text "None".
 */
#include "engine/input/KeyCode.h"

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

struct NamedKey {
  std::string_view name;
  int value;
};

// Stored key fields are numbers, so the values must match the usual engine's codes.
TEST(KeyCode, NamesAndValuesMatchTheUsualCodes) {
  const std::vector<NamedKey> keys = {
      {"Backspace", 8},   {"Tab", 9},           {"Return", 13},     {"Escape", 27},  {"Space", 32},
      {"Alpha0", 48},     {"Alpha9", 57},       {"A", 97},          {"D", 100},      {"O", 111},
      {"P", 112},         {"S", 115},           {"W", 119},         {"Z", 122},      {"UpArrow", 273},
      {"DownArrow", 274}, {"RightArrow", 275},  {"LeftArrow", 276}, {"F1", 282},     {"F12", 293},
      {"LeftShift", 304}, {"LeftControl", 306}, {"LeftAlt", 308},   {"Mouse0", 323}, {"Mouse2", 325},
  };
  for (const NamedKey& key : keys) {
    // Checked before it is dereferenced below; reading an empty optional is undefined.
    const auto code = KeyCodeFromName(key.name);
    ASSERT_TRUE(code.has_value()) << key.name;
    EXPECT_EQ(static_cast<int>(*code), key.value) << key.name;
    EXPECT_EQ(KeyCodeName(*code), key.name);
  }
}

TEST(KeyCode, EveryCodeInRangeRoundTripsThroughItsName) {
  int named = 0;
  for (int value = 1; value < kKeyCodeLimit; ++value) {
    const auto key = static_cast<KeyCode>(value);
    const std::string_view name = KeyCodeName(key);
    // Codes in the gaps between keys have no name to look up.
    if (name == "None") continue;
    ++named;
    // Also shows that names are unique: if two codes shared one, the look-up could return just one
    // of them and the other would fail.
    EXPECT_EQ(KeyCodeFromName(name), key) << name;
  }
  // Without this the test would pass even if each code were skipped.
  EXPECT_GT(named, 0);
}

TEST(KeyCode, UnknownNamesGiveNothing) {
  // Names must match exactly, including case and spacing. "None" is refused too, although
  // KeyCodeName returns it, so it never reads as a key.
  for (std::string_view name : {"", "None", "p", "space", "Alpha10", "F13", "Mouse3", "Left Arrow"}) {
    EXPECT_FALSE(KeyCodeFromName(name).has_value()) << '"' << name << '"';
  }
  EXPECT_EQ(KeyCodeName(KeyCode::None), "None");
}

TEST(KeyCode, OnlyMouseKeysAreMouseButtons) {
  // An empty optional does not equal 0, so button 0 cannot be confused with "no mouse key".
  EXPECT_EQ(MouseButtonOf(KeyCode::Mouse0), 0);
  EXPECT_EQ(MouseButtonOf(KeyCode::Mouse2), 2);
  EXPECT_FALSE(MouseButtonOf(KeyCode::LeftAlt).has_value());
  EXPECT_FALSE(MouseButtonOf(KeyCode::None).has_value());
}

}  // namespace
}  // namespace engine
