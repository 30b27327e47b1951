#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/RulesCommand.h"

namespace {

// The generators read the committed copy; one that differs from what the game writes means content
// was generated from numbers the game no longer has.
TEST(RulesCommand, CommittedTableIsWhatTheGameWrites) {
  const std::filesystem::path committed = std::filesystem::path(PIXELWAY_CONTENT_DIR) / ".." / "tools" / "rules.json";
  std::ifstream file(committed);
  ASSERT_TRUE(file) << committed;
  std::stringstream stored;
  stored << file.rdbuf();
  std::ostringstream written;
  WriteRulesJson(written);
  EXPECT_EQ(written.str(), stored.str()) << "run scripts/bake-content to rewrite " << committed;
}

TEST(RulesCommand, TableNamesWhatTheGeneratorsRead) {
  std::ostringstream written;
  WriteRulesJson(written);
  const nlohmann::json table = nlohmann::json::parse(written.str());
  for (const char* key : {"AttackObject", "Ground"}) EXPECT_TRUE(table["layers"].contains(key)) << key;
  EXPECT_TRUE(table["pieceTags"].contains("Other"));
  for (const char* key : {"FireRate", "FireDistance", "MuzzleCount"})
    EXPECT_TRUE(table["doorTypes"].contains(key)) << key;
  EXPECT_EQ(table["gate"]["fireRatePerPoint"].get<double>(), 0.02) << "floats are written in their short form";
}

}  // namespace
