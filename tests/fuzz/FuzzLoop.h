#pragma once
// The loop every loader's fuzz test runs: a table of good base files, a fixed number of seeded
// mutants of each, and one verdict per input. A good base must load without an error line; a
// mutant must load or leave at least one error line, never fail silently.

#include <gtest/gtest.h>

#include <cstdio>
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

// `load(text)` puts `text` where the loader reads it, loads, and says whether it loaded.
// Stops at the first failure, naming the base and the mutant's index.
template <class Load>
void ForEachMutant(const std::vector<BaseFile>& bases, int mutants, const std::vector<std::string>& words,
                   engine::CaptureSink& log, Load load) {
  auto errors = [&] {
    int count = 0;
    for (const auto& entry : log.Entries()) count += entry.level == engine::LogLevel::Error;
    return count;
  };
  for (std::size_t b = 0; b < bases.size(); ++b) {
    const BaseFile& base = bases[b];
    ASSERT_FALSE(base.text.empty()) << base.name;
    log.Clear();
    ASSERT_TRUE(load(base.text)) << base.name << " does not load:\n" << log.Text();
    ASSERT_EQ(errors(), 0) << base.name << " loads with errors:\n" << log.Text();

    Mutator mutator(0x9e3779b97f4a7c15ull + b, words);
    for (int i = 0; i < mutants; ++i) {
      const std::string mutant = mutator.Mutate(base.text);
      log.Clear();
      const bool loaded = load(mutant);
      ASSERT_TRUE(loaded || errors() > 0) << base.name << " mutant " << i << " failed silently: " << Shown(mutant);
      ASSERT_FALSE(::testing::Test::HasFailure()) << base.name << " mutant " << i << ": " << Shown(mutant);
    }
  }
}

}  // namespace fuzz_test
