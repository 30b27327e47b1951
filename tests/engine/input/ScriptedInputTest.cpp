/*
 * Checks timelines of input events from both sources: the chained helpers and JSON files. Loading
 * is compared with the helpers, whose own meaning is checked by playing a drag through an
 * InputState and by polling single frames. The remaining tests feed LoadFile broken input and
 * expect no timeline and one error line that says where the trouble is.
 */
#include "engine/input/ScriptedInput.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputState.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A private temporary folder for timeline files, and the log lines of the test.
class ScriptedInputFile : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp replaces the six X's in place with a unique ending, so it needs a writable string,
    // and dir_ is taken from that string after the call.
    std::string pattern = (fs::temp_directory_path() / "pixelway-input-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    Log::AddSink(log_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The name is fixed, so a second call in one test replaces the file. The stream is a temporary
  // and closes at the end of its statement, which puts the text on disk before a loader opens it.
  fs::path Write(const std::string& text) {
    const fs::path file = dir_ / "timeline.json";
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

  fs::path dir_;
  std::shared_ptr<CaptureSink> log_ = std::make_shared<CaptureSink>();
};

TEST_F(ScriptedInputFile, LoadsWhatTheHelpersBuild) {
  // The event for frame 40 stands first, so the frames in a file need not ascend. Where "button"
  // or "finger" is left out, 0 is used.
  const fs::path file = Write(R"({"events": [
    {"frame": 40, "key": "P", "action": "press"},
    {"frame": 10, "pointer": "down", "x": 540, "y": 400},
    {"frame": 20, "pointer": "move", "x": 600.5, "y": 400},
    {"frame": 30, "pointer": "up"},
    {"frame": 30, "pointer": "down", "x": 1, "y": 2, "button": 1},
    {"frame": 31, "pointer": "down", "x": 3, "y": 4, "finger": 2},
    {"frame": 32, "pointer": "cancel", "finger": 2},
    {"frame": 50, "pointer": "drag", "x": 100, "y": 300, "toFrame": 53, "toX": 400, "toY": 0},
    {"frame": 60, "key": "LeftArrow", "action": "down"},
    {"frame": 61, "key": "LeftArrow", "action": "up"}
  ]})");
  const auto loaded = ScriptedInput::LoadFile(file);
  ASSERT_TRUE(loaded.has_value()) << log_->Text();
  // Built in the same order as the file, since the two event lists are compared element by
  // element. Drag takes both frames first and then the two points, unlike the order of the fields
  // in the file.
  ScriptedInput expected;
  expected.KeyPress(40, KeyCode::P)
      .PointerDown(10, 540, 400)
      .PointerMove(20, 600.5f, 400)
      .PointerUp(30)
      .PointerDown(30, 1, 2, 1)
      .PointerDown(31, 3, 4, 0, 2)
      .PointerCancel(32, 2)
      .Drag(50, 53, 100, 300, 400, 0)
      .KeyDown(60, KeyCode::LeftArrow)
      .KeyUp(61, KeyCode::LeftArrow);
  EXPECT_EQ(loaded->Events(), expected.Events());
  // The highest frame of the timeline, not that of the first or longest event.
  EXPECT_EQ(loaded->LastFrame(), 61);
  EXPECT_TRUE(log_->Entries().empty());
}

TEST(ScriptedInputHelpers, DragHoldsFromFirstToLastFrameAlongTheLine) {
  InputState state(std::make_unique<ScriptedInput>(ScriptedInput().Drag(2, 6, 100, 300, 500, 100)));
  // Four steps lead from frame 2 to frame 6, each moving by (400 / 4, -200 / 4) = (100, -50), so
  // both end points are hit exactly.
  const std::vector<glm::vec2> positions = {{100, 300}, {200, 250}, {300, 200}, {400, 150}, {500, 100}};
  for (int frame = 2; frame <= 6; ++frame) {
    state.BeginFrame(frame);
    EXPECT_TRUE(state.MouseButtonHeld(0)) << "frame " << frame;
    EXPECT_EQ(state.MouseButtonDown(0), frame == 2) << "frame " << frame;
    EXPECT_EQ(state.PointerPosition(), positions[static_cast<std::size_t>(frame - 2)]) << "frame " << frame;
  }
  // The release comes one frame after the last position, so the button is still held in frame 6.
  state.BeginFrame(7);
  EXPECT_TRUE(state.MouseButtonUp(0));
  EXPECT_EQ(state.PointerPosition(), glm::vec2(500, 100));
}

TEST(ScriptedInputHelpers, SameFrameEventsKeepTheirOrder) {
  ScriptedInput script;
  // The event for frame 1 is put between the two for frame 3 to show that it neither appears among
  // them nor changes their order.
  script.PointerMove(3, 1, 1).PointerMove(1, 9, 9).PointerMove(3, 2, 2);
  InputEvents events;
  script.Poll(3, events);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].position, glm::vec2(1, 1));
  EXPECT_EQ(events[1].position, glm::vec2(2, 2));
  // Emptied so that the next check sees just what the poll for frame 2 adds, a frame without
  // events.
  events.clear();
  script.Poll(2, events);
  EXPECT_TRUE(events.empty());
}

TEST_F(ScriptedInputFile, MalformedJsonGivesOneErrorWithFileAndByte) {
  const fs::path file = Write("{\"events\": [\n  {\"frame\": 10,, \"pointer\": \"up\"}\n]}");
  EXPECT_FALSE(ScriptedInput::LoadFile(file).has_value());
  ASSERT_EQ(log_->Entries().size(), 1u);
  EXPECT_EQ(log_->Entries()[0].level, LogLevel::Error);
  // Bytes count from 1: the first line with its line break takes 13, and the second comma is the
  // 16th byte of the next line, 13 + 16 = 29.
  EXPECT_TRUE(log_->Contains(file.string() + ": malformed JSON at byte 29")) << log_->Text();
}

TEST_F(ScriptedInputFile, MissingFileGivesOneError) {
  EXPECT_FALSE(ScriptedInput::LoadFile(dir_ / "absent.json").has_value());
  ASSERT_EQ(log_->Entries().size(), 1u);
  EXPECT_TRUE(log_->Contains((dir_ / "absent.json").string() + ": cannot open the file"));
}

struct BadEvent {
  std::string events;   // the "events" array
  std::string message;  // expected after "<file>: "
};

TEST_F(ScriptedInputFile, BadEventsGiveOneErrorNamingEventAndField) {
  // Events are numbered from 0, so the fault in the second event is reported as event 1. The value
  // 1e300 fits a double but not a float and is refused as not finite. The frame
  // 18446744073709551615 is the largest unsigned 64-bit number and must be reported as such, not
  // wrapped to -1. A drag needs a later last frame, so from frame 5 the lowest "toFrame" is 6.
  const std::vector<BadEvent> cases = {
      {R"([{"frame": 1, "key": "Foo", "action": "press"}])", "event 0: unknown key name \"Foo\" in field \"key\""},
      {R"([{"frame": 1, "pointer": "up"}, {"frame": 2, "pointer": "tap"}])", "event 1: unknown pointer verb \"tap\""},
      {R"([{"frame": 1, "key": "P", "action": "hold"}])", "event 0: unknown key action \"hold\""},
      {R"([{"frame": 1, "key": "P"}])", "event 0: field \"action\" is missing"},
      {R"([{"frame": 1, "pointer": "down", "x": 5}])", "event 0: field \"y\" is missing"},
      {R"([{"frame": 1, "pointer": "move", "x": "5", "y": 1}])", "event 0: field \"x\" is not a number"},
      {R"([{"frame": 1, "pointer": "move", "x": 1e300, "y": 1}])", "event 0: field \"x\" is not a finite number"},
      {R"([{"pointer": "up"}])", "event 0: field \"frame\" is missing"},
      {R"([{"frame": -1, "pointer": "up"}])", "event 0: field \"frame\" is -1, outside 0..1000000000"},
      {R"([{"frame": 18446744073709551615, "pointer": "up"}])",
       "event 0: field \"frame\" is 18446744073709551615, outside"},
      {R"([{"frame": 1.5, "pointer": "up"}])", "event 0: field \"frame\" is not an integer"},
      {R"([{"frame": 1, "pointer": "up", "button": 3}])", "event 0: field \"button\" is 3, outside 0..2"},
      {R"([{"frame": 1, "pointer": "up", "button": 1, "finger": 1}])", "event 0: field \"button\": fingers above 0"},
      {R"([{"frame": 1, "pointer": "move", "x": 1, "y": 1, "button": 1}])",
       "event 0: field \"button\": a move names no button"},
      {R"([{"frame": 5, "pointer": "drag", "x": 0, "y": 0, "toFrame": 5, "toX": 1, "toY": 1}])",
       "event 0: field \"toFrame\" is 5, outside 6.."},
      {R"([{"frame": 1, "pointer": "up", "key": "P", "action": "down"}])", "event 0: needs exactly one of"},
      {R"([{"frame": 1}])", "event 0: needs exactly one of"},
      {R"([{"frame": 1, "pointer": 2}])", "event 0: field \"pointer\" is not a string"},
      {R"([7])", "event 0: not an object"},
  };
  for (const BadEvent& c : cases) {
    // Entries of the case before would spoil the count of one below.
    log_->Clear();
    const fs::path file = Write(R"({"events": )" + c.events + "}");
    // One bad event rejects the whole file, even when a good one precedes it as in the second
    // case.
    EXPECT_FALSE(ScriptedInput::LoadFile(file).has_value()) << c.events;
    ASSERT_EQ(log_->Entries().size(), 1u) << c.events << "\n" << log_->Text();
    EXPECT_EQ(log_->Entries()[0].level, LogLevel::Error);
    // Looks for part of the line, so a case may give just the beginning of a long message.
    EXPECT_TRUE(log_->Contains("ScriptedInput: " + file.string() + ": " + c.message)) << log_->Text();
  }
}

TEST_F(ScriptedInputFile, WrongTopLevelIsAnError) {
  // An array at the top, "events" that is no array, and no "events" at all share one message.
  for (const std::string text : {"[]", R"({"events": {}})", R"({"frames": []})"}) {
    log_->Clear();
    EXPECT_FALSE(ScriptedInput::LoadFile(Write(text)).has_value()) << text;
    EXPECT_EQ(log_->Count("the top level must be an object with an \"events\" array"), 1) << text;
  }
}

}  // namespace
}  // namespace engine
