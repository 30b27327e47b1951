#pragma once
// The loop every loader's fuzz test runs: a table of good base files, a number of seeded mutants of
// each, and one verdict per input. A good base must load without an error line; a mutant must load
// or leave at least one error line, never fail silently.
//
// The default run is short. PIXELWAY_FUZZ_MUTANTS sets the number of mutants per base file and
// PIXELWAY_FUZZ_SEED picks another series of them (0, the default, is the usual one), so a long
// run is configured for its time limit, then run: cmake --preset dev -DPIXELWAY_FUZZ_MUTANTS=100000 &&
// PIXELWAY_FUZZ_MUTANTS=100000 PIXELWAY_FUZZ_SEED=7 ctest --preset dev -R Fuzz

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "tests/fuzz/Mutator.h"
#include "tests/support/TempDir.h"

namespace fuzz_test {

struct BaseFile {
  std::string name;
  std::string text;
};

inline BaseFile DataFile(const std::filesystem::path& file) {
  return {file.filename().string(), engine::test::ReadAll(file)};
}

// The first bytes of `text` with unprintable ones escaped, for a failure message.
inline std::string Shown(const std::string& text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size() && i < 400; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
    shown += c >= 0x20 && c < 0x7f ? std::string(1, static_cast<char>(c)) : std::string(escaped);
  }
  return text.size() > 400 ? shown + "... (" + std::to_string(text.size()) + " bytes)" : shown;
}

// A whole number from the environment, or `fallback` when unset; a bad value fails the test.
inline std::uint64_t FuzzSetting(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text, &end, 10);
  if (*end != '\0' || text[0] == '-') {
    ADD_FAILURE() << name << "=\"" << text << "\" is not a whole number; using " << fallback;
    return fallback;
  }
  return value;
}

// `load(text)` puts `text` where the loader reads it, loads, and says whether it loaded.
// Stops at the first failure, naming the base and the mutant's index.
template <class Load> void ForEachMutant(const std::vector<BaseFile>& bases, int mutants,
                                         const std::vector<std::string>& words, engine::CaptureSink& log, Load load) {
  auto errors = [&] {
    int count = 0;
    for (const auto& entry : log.Entries()) count += entry.level == engine::LogLevel::Error;
    return count;
  };
  const auto count = static_cast<int>(FuzzSetting("PIXELWAY_FUZZ_MUTANTS", static_cast<std::uint64_t>(mutants)));
  const std::uint64_t seed = FuzzSetting("PIXELWAY_FUZZ_SEED", 0);
  for (std::size_t b = 0; b < bases.size(); ++b) {
    const BaseFile& base = bases[b];
    ASSERT_FALSE(base.text.empty()) << base.name;
    log.Clear();
    ASSERT_TRUE(load(base.text)) << base.name << " does not load:\n" << log.Text();
    ASSERT_EQ(errors(), 0) << base.name << " loads with errors:\n" << log.Text();

    Mutator mutator(0x9e3779b97f4a7c15ull + b + seed * 0x100000001b3ull, words);
    for (int i = 0; i < count; ++i) {
      const std::string mutant = mutator.Mutate(base.text);
      log.Clear();
      const bool loaded = load(mutant);
      ASSERT_TRUE(loaded || errors() > 0)
          << base.name << " mutant " << i << " (seed " << seed << ") failed silently: " << Shown(mutant);
      ASSERT_FALSE(::testing::Test::HasFailure())
          << base.name << " mutant " << i << " (seed " << seed << "): " << Shown(mutant);
    }
  }
}

}  // namespace fuzz_test
