#pragma once
// JsonNesting: how deep a JSON text nests, found without parsing it. Loaders refuse texts nested
// deeper than kMaxJsonNesting before they parse, so that no recursive walk behind the parser (field
// readers, template builders, copies) can run out of stack, whatever the stack size.

#include <cstddef>
#include <string_view>

namespace engine {

// Far beyond what any content needs (templates nest a few levels, records fewer).
inline constexpr int kMaxJsonNesting = 256;

// The byte offset of the bracket that opens level limit + 1, or npos when the text stays within
// the limit. Brackets inside strings do not count; a malformed text is left to the parser.
inline std::size_t FindJsonNestingBeyond(std::string_view text, int limit = kMaxJsonNesting) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::string_view::npos;
}

}  // namespace engine
