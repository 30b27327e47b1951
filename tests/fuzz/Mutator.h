#pragma once
// Mutator: seeded mutants of a good input file, for loaders to choke on. The same seed gives the
// same mutants on every run, so a failure names its input by base file and index.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Random.h"

namespace fuzz_test {

class Mutator {
public:
  // `words`: the loader's own keys and names, spliced in so that mutants get past the parser and
  // reach the code behind it.
  Mutator(std::uint64_t seed, std::vector<std::string> words);

  // One to three changes to `base`: byte-level ones, or, when `base` is JSON, ones on its tree.
  std::string Mutate(const std::string& base);

private:
  std::string MutateBytes(std::string text);
  void MutateTree(nlohmann::json& root);
  // A value of a type or size that loaders do not expect.
  nlohmann::json OddValue();
  const std::string& Word();
  // Uniform in 0..n-1; 0 when n is 0.
  std::size_t Below(std::size_t n);

  engine::Random random_;
  std::vector<std::string> words_;
};

}  // namespace fuzz_test
