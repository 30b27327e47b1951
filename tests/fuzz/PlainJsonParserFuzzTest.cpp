// Mutants of content files through the fast content parser and nlohmann's side by side: what the
// fast one takes, nlohmann's takes too, with the same tree.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/PlainJsonParser.h"
#include "tests/fuzz/FuzzLoop.h"
#include "tests/support/JsonTrees.h"

namespace fuzz_test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kContent = PIXELWAY_CONTENT_DIR;

// Runs its own loop instead of ForEachMutant because a refusal by the fast parser is a valid
// outcome here and needs no error line.
TEST(PlainJsonParserFuzzTest, WhatTheFastParserTakesTheReferenceReadsAlike) {
  const std::vector<BaseFile> bases = {
      DataFile(kContent / "Resources/PixelModels/Block.json"),
      DataFile(kContent / "Resources/UI/Main.json"),
      DataFile(kContent / "Scenes/Game.json"),
  };
  const auto count = static_cast<int>(FuzzSetting("PIXELWAY_FUZZ_MUTANTS", 200));
  const std::uint64_t seed = FuzzSetting("PIXELWAY_FUZZ_SEED", 0);
  for (std::size_t b = 0; b < bases.size(); ++b) {
    ASSERT_FALSE(bases[b].text.empty()) << bases[b].name;
    // Adding b gives each base file its own series of mutants.
    Mutator mutator(0x51ed270b27a3c4d5ull + b + seed * 0x100000001b3ull,
                    {"\"", "\\", "-", "0", "1e", ".", "\xE9\x87\x91"});
    for (int i = 0; i < count; ++i) {
      // Index 0 is the untouched base, so a count of 200 means the base and 199 mutants.
      const std::string mutant = i == 0 ? bases[b].text : mutator.Mutate(bases[b].text);
      json fast;
      // Refused texts end here; only accepted ones are compared.
      if (!engine::PlainJsonParser::Parse(mutant, fast)) continue;
      // Malformed text yields a discarded value, not an exception, so the next check can report it
      // with the input.
      const json reference = json::parse(mutant, nullptr, false);
      ASSERT_FALSE(reference.is_discarded())
          << bases[b].name << " mutant " << i << " taken, but malformed: " << Shown(mutant);
      engine::test::ExpectSameTree(fast, reference);
      // Stops at the first mismatch, so that the message names the input that caused it.
      ASSERT_FALSE(::testing::Test::HasFailure()) << bases[b].name << " mutant " << i << ": " << Shown(mutant);
    }
  }
}

}  // namespace
}  // namespace fuzz_test
