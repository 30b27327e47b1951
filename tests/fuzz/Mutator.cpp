/*
 * Turns a good text into a damaged one by one of two routes. Mutate tries to parse the base; if
 * that works, half of the mutants are changed as a tree and dumped again, which keeps their syntax
 * well formed, and the others are changed as raw bytes. All choices are drawn through Below from
 * the one generator, so adding, removing or reordering a draw changes every later mutant of a
 * seed. Some changes do nothing, such as erasing a key from a node that is no object.
 */
#include "tests/fuzz/Mutator.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

#include "engine/base/JsonNesting.h"

namespace fuzz_test {
namespace {

using nlohmann::json;

// Texts that parsers and number readers trip over.
const std::vector<std::string> kTokens = {
    "NaN",
    "Infinity",
    "-Infinity",
    "1e999",
    "-1e999",
    "-0",
    "1e-999",
    "0x10",
    "00",
    "99999999999999999999999",
    "18446744073709551616",
    "-9223372036854775809",
    "2147483648",
    "\"\\ud800\"",
    "\"\\u0000\"",
    "\xff\xfe",
    "\xc3",
    "\0",
    "{",
    "}",
    "[",
    "]",
    ",",
    ":",
    "\"",
    "null",
    "true",
    "//",
    "/*",
    "<",
    ">",
    "&",
    "&#0;",
    "<![CDATA[",
    "]]>",
    "<!--",
    "<?",
    "=",
};

// Lists the node itself and then everything below it, so the list is never empty. The pointers go
// stale once a container in the tree changes, which is why MutateTree collects afresh for each
// change.
void Collect(json& node, std::vector<json*>& out) {
  out.push_back(&node);
  if (node.is_structured())
    for (auto& child : node) Collect(child, out);
}

}  // namespace

Mutator::Mutator(std::uint64_t seed, std::vector<std::string> words) : random_(seed), words_(std::move(words)) {
  if (words_.empty()) words_.push_back("x");
}

std::size_t Mutator::Below(std::size_t n) {
  // An n of 0 draws nothing from the generator. Larger values pass through int, so n must fit in
  // one.
  return n == 0 ? 0 : static_cast<std::size_t>(random_.Range(0, static_cast<int>(n)));
}

const std::string& Mutator::Word() { return words_[Below(words_.size())]; }

std::string Mutator::Mutate(const std::string& base) {
  // With exceptions off, a base that is not JSON gives a discarded value instead of a throw, and
  // only the byte route is left.
  json tree = json::parse(base, nullptr, false);
  const bool asTree = !tree.is_discarded() && Below(2) == 0;
  const std::size_t changes = 1 + Below(3);
  if (asTree) {
    for (std::size_t i = 0; i < changes; ++i) MutateTree(tree);
    return tree.dump();
  }
  std::string text = base;
  for (std::size_t i = 0; i < changes; ++i) text = MutateBytes(std::move(text));
  return text;
}

std::string Mutator::MutateBytes(std::string text) {
  // May equal the text's size, so that insertions can also append; the cases that write to
  // text[at] check for that.
  const std::size_t at = Below(text.size() + 1);
  // Clipped to what is left: with 10 bytes and `at` 8, at most 2 are taken, and at the very end
  // none.
  const std::size_t span = std::min(text.size() - at, 1 + Below(64));
  switch (Below(8)) {
    case 0:
      if (at < text.size()) text[at] = static_cast<char>(text[at] ^ (1 << Below(8)));
      break;
    case 1:
      if (at < text.size()) text[at] = static_cast<char>(Below(256));
      break;
    // Truncates the text; an `at` of 0 leaves it empty.
    case 2: text.resize(at); break;
    case 3: text.erase(at, span); break;
    case 4: text.insert(Below(text.size() + 1), text.substr(at, span)); break;
    case 5: text.insert(at, kTokens[Below(kTokens.size())]); break;
    case 6: text.insert(at, "\"" + Word() + "\""); break;
    default: {
      // Past the loaders' nesting limit, but not so deep that any walk could run out of stack.
      const std::size_t depth = 1 + Below(2 * engine::kMaxJsonNesting);
      text.insert(at, std::string(depth, Below(2) ? '[' : '{'));
      break;
    }
  }
  return text;
}

json Mutator::OddValue() {
  switch (Below(16)) {
    case 0: return nullptr;
    case 1: return Below(2) == 0;
    case 2: return json::array();
    case 3: return json::object();
    case 4: return 1e300;
    // Just past the float range, which ends near 3.4e38, but an ordinary double.
    case 5: return -3.5e38;
    case 6: return std::numeric_limits<std::int64_t>::max();
    case 7: return std::numeric_limits<std::int64_t>::min();
    case 8: return std::numeric_limits<std::uint64_t>::max();
    case 9: return std::int64_t{4294967304};  // 2^32 + 8: wraps to a small int
    case 10: return -1;
    case 11: return Word();
    case 12: return std::string(1 + Below(20000), 'z');
    case 13: return json{{Below(2) ? "path" : "asset", Word()}};
    case 14: {
      json list = json::array();
      // The recursion dies out: a list has 2.5 elements on average, and each has a 1 in 32 chance
      // of being another list.
      for (std::size_t i = Below(6); i > 0; --i) list.push_back(Below(2) ? json(0.5) : OddValue());
      return list;
    }
    // Begins like a colour such as "#FF8000CC", but G is not a hex digit.
    default: return "#GG00" + Word();
  }
}

void Mutator::MutateTree(json& root) {
  std::vector<json*> nodes;
  Collect(root, nodes);
  json& node = *nodes[Below(nodes.size())];
  switch (Below(7)) {
    case 0: node = OddValue(); break;
    case 1:
      // Replaces the value if the object already has that key, and adds the key otherwise.
      if (node.is_object()) node[Word()] = Below(2) ? OddValue() : json(Word());
      else node = OddValue();
      break;
    case 2:
      if (node.is_object() && !node.empty()) {
        auto it = node.begin();
        std::advance(it, static_cast<std::ptrdiff_t>(Below(node.size())));
        node.erase(it);
      }
      break;
    case 3:
      if (node.is_array() && !node.empty()) {
        // A copy, not a reference, because push_back can reallocate the array and leave a
        // reference to its element dangling.
        const json copy = node[Below(node.size())];
        for (std::size_t i = 1 + Below(50); i > 0; --i) node.push_back(copy);
      }
      break;
    case 4:
      if (node.is_string()) node = Word();
      else if (node.is_object()) node["template"] = Word();
      break;
    case 5: {
      // Deep nesting under one of the loader's own keys, so the loader walks it.
      const std::string key = Word();
      const bool asArray = Below(2) == 0;
      json inner = std::move(node);
      // Wraps from the inside out. With key "main", depth 2 and a node of 7, this gives {"main":
      // {"main": 7}}, or {"main": [{"main": [7]}]} with arrays, where each step adds two levels.
      for (std::size_t depth = 1 + Below(2 * engine::kMaxJsonNesting); depth > 0; --depth) {
        json outer = json::object();
        if (asArray) outer[key] = json::array();
        json& slot = asArray ? outer[key].emplace_back() : outer[key];
        slot = std::move(inner);
        inner = std::move(outer);
      }
      node = std::move(inner);
      break;
    }
    default:
      // A 3 becomes 3e200 or -3.0; integers turn into floating point either way.
      if (node.is_number()) node = Below(2) ? json(node.get<double>() * 1e200) : json(-node.get<double>());
      else node = OddValue();
      break;
  }
}

}  // namespace fuzz_test
