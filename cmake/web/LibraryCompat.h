// The C++20 library parts the game uses that emscripten 3.1.6's libc++ 13 lacks, for the browser
// build only (included before every source; the desktop's libstdc++ has them all): floating-point
// from_chars and to_chars, std::bit_cast, and the few std::ranges algorithms in use. Each keeps
// the standard's behaviour, so the sources stay as they are.
#pragma once
#ifdef __cplusplus

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <type_traits>

namespace std {

template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>) constexpr To
    bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}

namespace pixelway_compat {

// The standard's subject sequence: an optional '-', then digits with an optional point and
// exponent, or inf/nan; no leading space or '+', no hexadecimal. strtod and strtof round
// correctly, as from_chars does.
template <class T> from_chars_result FloatFromChars(const char* first, const char* last, T& value) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  if (p == last ||
      !(isdigit(static_cast<unsigned char>(*p)) || *p == '.' || *p == 'i' || *p == 'I' || *p == 'n' || *p == 'N'))
    return {first, errc::invalid_argument};
  if (p + 1 < last && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    // "0x..." reads as the 0 alone, as the standard's decimal form would.
    value = *first == '-' ? T(-0.0) : T(0);
    return {p + 1, errc{}};
  }
  const string text(first, last);
  char* end = nullptr;
  errno = 0;
  const T parsed = is_same_v<T, float> ? strtof(text.c_str(), &end) : strtod(text.c_str(), &end);
  if (end == text.c_str()) return {first, errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  if (errno == ERANGE && (parsed == T(0) || parsed == T(HUGE_VAL) || parsed == T(-HUGE_VAL)))
    return {stop, errc::result_out_of_range};
  value = parsed;
  return {stop, errc{}};
}

// The shortest form that reads back as the same value, fixed or scientific, whichever is shorter
// (fixed on a tie), as to_chars without a format gives it.
template <class T> to_chars_result FloatToChars(char* first, char* last, T value) {
  char digits[64];
  const int maxDigits = is_same_v<T, float> ? 9 : 17;
  int precision = 1;
  for (; precision <= maxDigits; ++precision) {
    snprintf(digits, sizeof digits, "%.*e", precision - 1, static_cast<double>(value));
    T back{};
    FloatFromChars(digits, digits + strlen(digits), back);
    if (back == value) break;
  }
  string scientific = digits;
  string shortest = scientific;
  if (isfinite(value)) {
    // Shortest digits and exponent from the scientific form, then the same digits in fixed form.
    const auto e = scientific.find('e');
    string mantissa = scientific.substr(0, e);
    const int exponent = atoi(scientific.c_str() + e + 1);
    const bool negative = mantissa[0] == '-';
    string ds;
    for (char c : mantissa)
      if (isdigit(static_cast<unsigned char>(c))) ds += c;
    const int count = static_cast<int>(ds.size());
    string fixed = negative ? "-" : "";
    if (exponent >= count - 1) {
      // A whole number: its exact digits, as long as the rounded ones and nearer the value.
      char whole[64];
      snprintf(whole, sizeof whole, "%.0f", static_cast<double>(value));
      fixed = whole;
    } else if (exponent >= 0) {
      fixed += ds.substr(0, exponent + 1) + "." + ds.substr(exponent + 1);
    } else {
      fixed += "0." + string(-exponent - 1, '0') + ds;
    }
    // Scientific as to_chars writes it: at least two exponent digits, a sign always.
    char exp[16];
    snprintf(exp, sizeof exp, "e%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
    scientific = (negative ? "-" : "") + ds.substr(0, 1) + (count > 1 ? "." + ds.substr(1) : "") + exp;
    shortest = fixed.size() <= scientific.size() ? fixed : scientific;
  } else {
    shortest = isnan(value) ? (signbit(value) ? "-nan" : "nan") : (value < 0 ? "-inf" : "inf");
  }
  if (static_cast<size_t>(last - first) < shortest.size()) return {last, errc::value_too_large};
  memcpy(first, shortest.data(), shortest.size());
  return {first + shortest.size(), errc{}};
}

}  // namespace pixelway_compat

inline from_chars_result from_chars(const char* first, const char* last, float& value) {
  return pixelway_compat::FloatFromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
  return pixelway_compat::FloatFromChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
  return pixelway_compat::FloatToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
  return pixelway_compat::FloatToChars(first, last, value);
}

namespace ranges {

template <class R, class T, class Proj = identity> auto find(R&& range, const T& value, Proj proj = {}) {
  return std::find_if(std::begin(range), std::end(range),
                      [&](auto&& item) { return std::invoke(proj, item) == value; });
}

template <class R, class Pred> auto find_if(R&& range, Pred pred) {
  return std::find_if(std::begin(range), std::end(range), pred);
}

template <class R, class Pred> bool any_of(R&& range, Pred pred) {
  return std::any_of(std::begin(range), std::end(range), pred);
}

}  // namespace ranges
}  // namespace std

#endif
