#pragma once
// PlainJsonParser: a fast reader for the well-formed JSON that content files hold.
//
// It builds the very tree nlohmann's parser builds (same value kinds: unsigned, signed and
// floating numbers; the last of duplicate keys wins), several times faster: numbers are read in
// place with from_chars and no token buffer is copied. It takes only what it is sure of; for
// anything else (a fault, a "\u" escape, a byte order mark, a number beyond its type) it gives up,
// and the caller parses the text with nlohmann's parser, which stays the reference for both the
// tree and the error report.

#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

class PlainJsonParser {
public:
  // The tree of `text` in `out`; false (with `out` unspecified) when the text is not taken.
  // The caller bounds the nesting first (FindJsonNestingBeyond): the parser recurses per level.
  static bool Parse(std::string_view text, nlohmann::json& out);

private:
  explicit PlainJsonParser(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}
  bool Value(nlohmann::json& out);
  bool Object(nlohmann::json& out);
  bool Array(nlohmann::json& out);
  bool String(std::string& out);
  bool Number(nlohmann::json& out);
  bool Literal(std::string_view word);
  void SkipSpace();

  const char* p_;
  const char* end_;
};

}  // namespace engine
