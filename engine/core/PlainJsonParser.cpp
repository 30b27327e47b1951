/*
 * Turns JSON text into an nlohmann tree in one forward pass, by recursive descent over a single
 * cursor, p_. Parse skips leading space and calls Value, which picks a reader from the first byte;
 * Object and Array call Value again for what they hold. Each reader expects p_ on its opening
 * character and on success leaves it just past its last one. A failure returns false up through
 * the callers without rewinding p_.
 */
#include "engine/core/PlainJsonParser.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace engine {

using nlohmann::json;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool InRange(unsigned char c, unsigned char lo, unsigned char hi) { return c >= lo && c <= hi; }

// The length of the well-formed UTF-8 sequence at `p` (RFC 3629, as nlohmann checks it), or 0.
std::size_t Utf8Length(const char* p, const char* end) {
  // Byte 0 is read without a length check, so `p` must lie before `end`.
  const auto at = [&](std::size_t k) { return static_cast<unsigned char>(p[k]); };
  const std::size_t left = static_cast<std::size_t>(end - p);
  const unsigned char c = at(0);
  // Checks the `n` bytes after the lead; the length test comes first so that nothing past `end` is
  // read. The second byte has its own range, the later ones take 80..BF. For E2 82 AC, n is 2,
  // both tail bytes fit, and the result is 3.
  auto tail = [&](std::size_t n, unsigned char lo, unsigned char hi) -> std::size_t {
    if (left < n + 1 || !InRange(at(1), lo, hi)) return 0;
    for (std::size_t k = 2; k <= n; ++k)
      if (!InRange(at(k), 0x80, 0xBF)) return 0;
    return n + 1;
  };
  if (InRange(c, 0xC2, 0xDF)) return tail(1, 0x80, 0xBF);
  // The narrowed second-byte ranges shut out overlong forms (E0, F0), surrogates (ED) and code
  // points above U+10FFFF (F4).
  if (c == 0xE0) return tail(2, 0xA0, 0xBF);
  if (InRange(c, 0xE1, 0xEC) || c == 0xEE || c == 0xEF) return tail(2, 0x80, 0xBF);
  if (c == 0xED) return tail(2, 0x80, 0x9F);
  if (c == 0xF0) return tail(3, 0x90, 0xBF);
  if (InRange(c, 0xF1, 0xF3)) return tail(3, 0x80, 0xBF);
  if (c == 0xF4) return tail(3, 0x80, 0x8F);
  return 0;
}

}  // namespace

bool PlainJsonParser::Parse(std::string_view text, json& out) {
  PlainJsonParser parser(text);
  parser.SkipSpace();
  if (!parser.Value(out)) return false;
  parser.SkipSpace();
  // Leftover text fails the parse: "1 2" yields a value but stops short of the end.
  return parser.p_ == parser.end_;
}

void PlainJsonParser::SkipSpace() {
  while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
}

bool PlainJsonParser::Value(json& out) {
  if (p_ == end_) return false;
  switch (*p_) {
    case '{': return Object(out);
    case '[': return Array(out);
    case '"': {
      std::string s;
      if (!String(s)) return false;
      out = std::move(s);
      return true;
    }
    // `out` is set before the word is checked, as a failed parse leaves it unspecified anyway.
    // "truex" passes here and fails in the caller, which finds x where a separator or the end must
    // be.
    case 't': out = true; return Literal("true");
    case 'f': out = false; return Literal("false");
    case 'n': out = nullptr; return Literal("null");
    default: return Number(out);
  }
}

bool PlainJsonParser::Literal(std::string_view word) {
  if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
  p_ += word.size();
  return true;
}

bool PlainJsonParser::Object(json& out) {
  ++p_;  // '{'
  out = json::object();
  auto& members = out.get_ref<json::object_t&>();
  SkipSpace();
  if (p_ != end_ && *p_ == '}') {
    ++p_;
    return true;
  }
  std::string key;
  while (true) {
    SkipSpace();
    if (p_ == end_ || *p_ != '"' || !String(key)) return false;
    SkipSpace();
    if (p_ == end_ || *p_ != ':') return false;
    ++p_;
    SkipSpace();
    // A repeated key takes the later value, as nlohmann's parser does.
    if (!Value(members[key])) return false;
    SkipSpace();
    if (p_ == end_) return false;
    if (*p_ == '}') {
      ++p_;
      return true;
    }
    if (*p_ != ',') return false;
    // After a comma the loop insists on another quoted key, so {"a":1,} is refused.
    ++p_;
  }
}

bool PlainJsonParser::Array(json& out) {
  ++p_;  // '['
  out = json::array();
  auto& items = out.get_ref<json::array_t&>();
  // Most arrays of content are vectors and colours: one allocation for those.
  items.reserve(4);
  SkipSpace();
  if (p_ != end_ && *p_ == ']') {
    ++p_;
    return true;
  }
  while (true) {
    SkipSpace();
    // The element is filled in place. Nested values grow their own vectors, so `items` does not
    // reallocate while this reference is in use.
    if (!Value(items.emplace_back())) return false;
    SkipSpace();
    if (p_ == end_) return false;
    if (*p_ == ']') {
      ++p_;
      return true;
    }
    if (*p_ != ',') return false;
    ++p_;
  }
}

bool PlainJsonParser::String(std::string& out) {
  ++p_;  // '"'
  out.clear();
  while (p_ != end_) {
    // Plain ASCII is gathered as a run and appended in one go; the run stops at a quote, a
    // backslash, a control character or a byte of 0x80 and up.
    const char* run = p_;
    while (p_ != end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20 &&
           static_cast<unsigned char>(*p_) < 0x80)
      ++p_;
    out.append(run, p_);
    if (p_ == end_) return false;
    const unsigned char c = static_cast<unsigned char>(*p_);
    if (c == '"') {
      ++p_;
      return true;
    }
    if (c < 0x20) return false;
    if (c >= 0x80) {
      const std::size_t n = Utf8Length(p_, end_);
      if (n == 0) return false;
      out.append(p_, n);
      p_ += n;
      continue;
    }
    // A backslash; "\u" escapes are left to the reference parser.
    if (++p_ == end_) return false;
    switch (*p_) {
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      case '/': out += '/'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      default: return false;
    }
    ++p_;
  }
  return false;
}

bool PlainJsonParser::Number(json& out) {
  // The JSON number grammar first; from_chars alone would take forms JSON does not.
  const char* start = p_;
  const bool negative = p_ != end_ && *p_ == '-';
  if (negative) ++p_;
  if (p_ == end_ || !IsDigit(*p_)) return false;
  // A leading zero stands alone: for "012" the value 0 is taken and the caller then fails on the
  // 1.
  if (*p_ == '0') ++p_;
  else
    while (p_ != end_ && IsDigit(*p_)) ++p_;
  bool whole = true;
  if (p_ != end_ && *p_ == '.') {
    whole = false;
    ++p_;
    if (p_ == end_ || !IsDigit(*p_)) return false;
    while (p_ != end_ && IsDigit(*p_)) ++p_;
  }
  if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
    whole = false;
    ++p_;
    if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
    if (p_ == end_ || !IsDigit(*p_)) return false;
    while (p_ != end_ && IsDigit(*p_)) ++p_;
  }
  // Whole numbers are unsigned, or signed when negative; one beyond 64 bits becomes a double.
  if (whole) {
    // The sign is part of the range given to from_chars. 18446744073709551616 (2^64) does not fit
    // the unsigned branch, so it falls through to the double below.
    if (negative) {
      std::int64_t v = 0;
      if (const auto r = std::from_chars(start, p_, v); r.ec == std::errc() && r.ptr == p_) {
        out = v;
        return true;
      }
    } else {
      std::uint64_t v = 0;
      if (const auto r = std::from_chars(start, p_, v); r.ec == std::errc() && r.ptr == p_) {
        out = v;
        return true;
      }
    }
  }
  // Out of range (overflow, or underflow to zero) is for the reference parser to judge.
  double d = 0.0;
  const auto r = std::from_chars(start, p_, d);
  if (r.ec != std::errc() || r.ptr != p_) return false;
  out = d;
  return true;
}

}  // namespace engine
