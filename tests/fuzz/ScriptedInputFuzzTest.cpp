// Mutants of scripted input timelines, loaded through ScriptedInput::LoadFile.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "tests/fuzz/FuzzLoop.h"
#include "tests/support/LogCaptureTest.h"

namespace fuzz_test {
namespace {

using engine::ScriptedInput;
using engine::test::WriteAll;

// Field names, action names and key names. "A" and "F1" occur in neither base, so mutants can also
// name keys that the good timelines do not use.
const std::vector<std::string> kWords = {
    "events", "frame", "pointer", "key", "action", "x",    "y",     "toFrame", "toX",    "toY", "button",
    "finger", "down",  "move",    "up",  "cancel", "drag", "press", "Space",   "Mouse0", "A",   "F1",
};

class ScriptedInputFuzzTest : public engine::test::LogCaptureTest {
protected:
  std::filesystem::path File() const { return dir_.path() / "timeline.json"; }
  engine::test::TempDir dir_;
};

TEST_F(ScriptedInputFuzzTest, MutatedTimelinesLoadOrReport) {
  // The bases also fix what a good timeline may look like: a pointer "up" without x and y, and key
  // events out of frame order (60, 0, 3, 5), must load without an error line.
  const std::vector<BaseFile> bases = {
      {"pointer", R"({"events": [
        {"frame": 10, "pointer": "down", "x": 540, "y": 400},
        {"frame": 20, "pointer": "move", "x": 600, "y": 400, "finger": 0},
        {"frame": 30, "pointer": "up", "button": 0},
        {"frame": 40, "pointer": "drag", "x": 100, "y": 300, "toFrame": 50, "toX": 900, "toY": 300},
        {"frame": 45, "pointer": "down", "x": 1, "y": 2, "finger": 1},
        {"frame": 46, "pointer": "cancel", "finger": 1}]})"},
      {"keys", R"({"events": [
        {"frame": 60, "key": "P", "action": "press"},
        {"frame": 0, "key": "Space", "action": "down"},
        {"frame": 3, "key": "Space", "action": "up"},
        {"frame": 5, "key": "Mouse0", "action": "press"}]})"},
  };
  // Only loading is tested; no timeline is played. An empty result is what ForEachMutant takes as
  // "did not load".
  ForEachMutant(bases, 300, kWords, *log_, [&](const std::string& text) {
    WriteAll(File(), text);
    return ScriptedInput::LoadFile(File()).has_value();
  });
}

// Inputs the fuzzing found: a drag over a billion frames made a billion events, hanging and
// exhausting memory; a number beyond the double range threw past the loader.
TEST_F(ScriptedInputFuzzTest, TimelinesThatHungOrCrashedAreErrorLines) {
  // The first input is well-formed JSON with a value out of range, so the error names the event
  // and field. The second fails earlier: 1e999 is beyond the largest double, about 1.8e308, so the
  // text itself is rejected.
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {R"({"events": [{"frame": 0, "pointer": "drag", "x": 1, "y": 1, "toFrame": 1000000000, "toX": 2, "toY": 2}]})",
       "event 0: field \"toFrame\" is 1000000000, outside 1..100000"},
      {R"({"events": [{"frame": 1e999, "key": "A", "action": "press"}]})", "malformed JSON: "},
  };
  for (const auto& c : cases) {
    // Without this, the error lines of the previous case would count towards the exact total
    // below.
    log_->Clear();
    WriteAll(File(), c.text);
    EXPECT_FALSE(ScriptedInput::LoadFile(File()).has_value()) << c.text;
    // Exactly one line: a loader that reports the same problem twice fails as well.
    EXPECT_EQ(ErrorCount(), 1) << log_->Text();
    EXPECT_TRUE(Logged(c.error)) << log_->Text();
  }
}

}  // namespace
}  // namespace fuzz_test
