/*
 * Builds validators that return an empty string to accept an option's text and a message to refuse
 * it.
 */
#include "app/OptionChecks.h"

#include <charconv>
#include <string>

#include <fmt/format.h>

CLI::Validator AtLeast(long long least) {
  return CLI::Validator(
      [least](std::string& text) {
        long long value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        const bool whole = ec == std::errc() && end == text.data() + text.size();
        // With least 0, "-5" is refused by value, and a negative number too long for long long by
        // its sign. "abc" passes on to the option's conversion.
        const bool below = whole ? value < least : least >= 0 && text.starts_with('-');
        return below ? fmt::format("must be {} or more: {}", least, text) : std::string();
      },
      fmt::format("INT>={}", least));
}

CLI::Validator FrameSeconds() {
  return CLI::Validator(
      [](std::string& text) {
        double value = 0.0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // NaN fails both comparisons.
        if (ec == std::errc() && end == text.data() + text.size() && value >= 0.001 && value <= 1.0)
          return std::string();
        // Trailing characters are refused too, as in "0.5s".
        return "must be a number of seconds from 0.001 to 1: " + text;
      },
      "SECONDS");
}
