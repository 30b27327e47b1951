// The browser build's stand-ins for the C++20 library parts emscripten's libc++ 13 lacks
// (cmake/web/LibraryCompat.h), against the standard's results. Run under node by the web tests;
// prints each mismatch and exits non-zero when there is one.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Shared tally: Expect raises it and main turns it into the exit code at the end.
int failures = 0;

// Counts a mismatch and returns instead of stopping, so one run lists them all.
void Expect(bool ok, const std::string& what) {
  if (ok) return;
  std::printf("FAILED: %s\n", what.c_str());
  ++failures;
}

// The range to_chars fills carries no terminator, so the string is built from the buffer's start
// and the returned end. A failed conversion gives the word "error", which equals no expected text
// and so shows up as a mismatch.
template <class T> std::string Shortest(T value) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc{} ? std::string(buffer, end) : "error";
}

}  // namespace

// Ties and near ties matter most here: 0.001 takes five characters both as "0.001" and as "1e-03",
// so fixed wins, while 0.0001 needs six against the five of "1e-04", so scientific wins.
int main() {
  // to_chars: the shortest form that reads back, fixed or scientific, fixed on a tie.
  const std::vector<std::pair<float, const char*>> floats = {{0.1f, "0.1"},
                                                             {3.0f, "3"},
                                                             {-0.5f, "-0.5"},
                                                             {1e-5f, "1e-05"},
                                                             {0.0001f, "1e-04"},
                                                             {0.001f, "0.001"},
                                                             {123456792.0f, "123456792"},
                                                             {1e20f, "1e+20"},
                                                             {0.0f, "0"},
                                                             {16777216.0f, "16777216"},
                                                             {1.0f / 3.0f, "0.33333334"},
                                                             {std::nextafter(1.0f, 2.0f), "1.0000001"}};
  for (const auto& [value, text] : floats)
    Expect(Shortest(value) == text, "to_chars(float) " + Shortest(value) + " != " + text);
  const std::vector<std::pair<double, const char*>> doubles = {
      {0.1, "0.1"}, {1.0 / 3.0, "0.3333333333333333"}, {1e100, "1e+100"}, {-2.5e-7, "-2.5e-07"}, {100.0, "100"}};
  for (const auto& [value, text] : doubles)
    Expect(Shortest(value) == text, "to_chars(double) " + Shortest(value) + " != " + text);

  // from_chars: the standard's subject sequence, the end it stops at, and its errors.
  struct Case {
    const char* text;
    std::errc error;
    // Characters from the start of the text to the returned pointer: 3 for "1e3x", where parsing
    // stops at the x, and 0 when no number is found.
    int consumed;
    float value;
  };
  // An exponent without digits is left unread, so "1e" yields 1 after one character, and "0x10"
  // stops at the x because the default format takes no hex prefix. A leading plus or space is
  // refused. "1e999" is consumed whole although it is out of range.
  const std::vector<Case> cases = {{"1.5", std::errc{}, 3, 1.5f},
                                   {"-2", std::errc{}, 2, -2.0f},
                                   {".5", std::errc{}, 2, 0.5f},
                                   {"5.", std::errc{}, 2, 5.0f},
                                   {"1e3x", std::errc{}, 3, 1000.0f},
                                   {"1e", std::errc{}, 1, 1.0f},
                                   {"0x10", std::errc{}, 1, 0.0f},
                                   {"+1", std::errc::invalid_argument, 0, 7.0f},
                                   {" 1", std::errc::invalid_argument, 0, 7.0f},
                                   {"abc", std::errc::invalid_argument, 0, 7.0f},
                                   {"", std::errc::invalid_argument, 0, 7.0f},
                                   {"1e999", std::errc::result_out_of_range, 5, 7.0f}};
  for (const Case& c : cases) {
    // A marker: from_chars must leave its output alone on an error, so the failing cases expect 7
    // to be still there.
    float value = 7.0f;
    const char* end = c.text + std::strlen(c.text);
    const auto [ptr, error] = std::from_chars(c.text, end, value);
    Expect(error == c.error && ptr - c.text == c.consumed && value == c.value,
           std::string("from_chars(\"") + c.text + "\"): consumed " + std::to_string(ptr - c.text) + ", value " +
               std::to_string(value));
  }
  // This text is the shortest form of the double 0.1 + 0.2, which lies just above the double
  // nearest 0.3, so rounding to a neighbour fails the check. A parse that stores nothing leaves
  // 0.0 and fails it too.
  double d = 0.0;
  const char* text = "0.30000000000000004";
  std::from_chars(text, text + std::strlen(text), d);
  Expect(d == 0.1 + 0.2, "from_chars(double) rounds correctly");

  // 1.0f has sign 0, biased exponent 127 and an empty fraction, and 127 shifted left by 23 bits is
  // 0x3f800000.
  Expect(std::bit_cast<std::uint32_t>(1.0f) == 0x3f800000u, "bit_cast");
  std::printf("%s\n", failures ? "library stand-ins: mismatches" : "library stand-ins: all as the standard says");
  // Returns 1 however many checks failed, since a process's exit status may keep only its low
  // eight bits and a count of 256 would then read as success.
  return failures ? 1 : 0;
}
