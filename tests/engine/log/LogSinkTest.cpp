// The sinks show colour tags as the terminal or the file wants them, and leave malformed tags as text.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace engine {
namespace {

// The tag with only two digits is no colour, so its opening part stays as text. The closing tag is
// still handled by itself: plain text drops it, and ANSI output turns it into the reset code.
TEST(LogSinks, TagsBecomeAnsiColoursOrPlainTextAndMalformedOnesStay) {
  const struct {
    const char* text;
    const char* plain;
    const char* ansi;
  } cases[] = {
      {"<color=#00ff00>加载完成</color>", "加载完成", "\x1b[38;2;0;255;0m加载完成\x1b[0m"},
      {"a <color=#FF0000>b</color> c", "a b c", "a \x1b[38;2;255;0;0mb\x1b[0m c"},
      {"<color=#12>short</color>", "<color=#12>short", "<color=#12>short\x1b[0m"},
      {"no tags < here", "no tags < here", "no tags < here"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StripColorTags(c.text), c.plain) << c.text;
    EXPECT_EQ(ColorTagsToAnsi(c.text), c.ansi) << c.text;
  }
}

TEST(LogSinks, TheFileGetsPlainLinesWithTheirLevel) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "pixelway-log-sink-test" / "out.log";
  // Clears what an earlier run may have left, so the exact comparison below sees just two lines.
  // It also removes the folder, which the sink must then create to open its file.
  std::filesystem::remove_all(file.parent_path());
  {
    // The inner scope destroys the sink before the file is read back, so nothing is still held in
    // its buffer.
    FileSink sink(file);
    ASSERT_TRUE(sink.IsOpen());
    sink.Write(LogLevel::Info, "<color=#ff00ff>游戏状态：切换Playing</color>");
    sink.Write(LogLevel::Error, "plain <b>");
  }
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "[info] 游戏状态：切换Playing\n[error] plain <b>\n");
  std::filesystem::remove_all(file.parent_path());
}

}  // namespace
}  // namespace engine
