/*
 * Checks the program from its command line to the files it leaves behind. The option tests parse
 * argument lists and look at the exit code, the printed text and the filled options. The program
 * tests build options directly, run the whole program headless in a temporary folder, then read
 * back the summary, the log file and the captured streams. A run's data folder carries progress
 * over, so two runs sharing a folder are consecutive sessions, and tests that need a fresh start
 * make their own folder.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Program.h"
#include "tests/app/Argv.h"
#include "tests/support/TempDir.h"

namespace {

using app_test::Argv;

// A headless run of `frames` frames that keeps its data and its summary in `dir`.
ProgramOptions HeadlessRun(const engine::test::TempDir& dir, int frames) {
  ProgramOptions options;
  options.headless = true;
  options.frames = frames;
  // Data and summary both hang off the caller's folder: passing the same folder again resumes from
  // the saved data and replaces the summary.
  options.dataDir = (dir.path() / "data").string();
  options.summaryFile = (dir.path() / "summary.json").string();
  return options;
}

// One refused command line together with a fragment its error text has to contain.
struct BadFlagCase {
  std::vector<std::string> args;
  const char* named;  // what the message must mention
};

// Parses `args` as the program would, keeping what it printed on stderr.
struct Parsed {
  // Empty when the program should carry on; otherwise the exit code to leave with.
  std::optional<int> code;
  std::string err;
};
Parsed ParseCaptured(const std::vector<std::string>& args) {
  Argv argv(args);
  ProgramOptions options;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  // The message is filled in afterwards, because the stderr text can be fetched only by ending the
  // capture once parsing is done.
  Parsed parsed{ParseOptions(argv.argc(), argv.argv(), options), {}};
  testing::internal::GetCapturedStdout();
  parsed.err = testing::internal::GetCapturedStderr();
  return parsed;
}

TEST(ProgramOptions, BadFlagPrintsUsageAndGivesExitCode2) {
  const BadFlagCase cases[] = {
      {{"--frobnicate"}, "--frobnicate"},
      {{"--frames", "0"}, "--frames"},
      {{"--frames", "many"}, "--frames"},
      {{"--frames"}, "--frames"},
      {{"--seed", "-x"}, "--seed"},
      {{"--frame-delta", "5"}, "--frame-delta"},
      {{"--levels", "ten"}, "--levels"},
      {{"--levels", "0"}, "--levels"},
      {{"stray"}, "stray"},
      {{"--window-size", "0x960"}, "--window-size"},
      {{"--window-size", "540"}, "--window-size"},
      {{"--window-size", "540x960x2"}, "--window-size"},
      {{"--screenshot-at", "0"}, "--screenshot-at"},
      {{"--screenshot-at", "10,soon"}, "--screenshot-at"},
      {{"--frame-delta", "nan"}, "--frame-delta"},
      {{"--frame-delta", "inf"}, "--frame-delta"},
      {{"--seed", "-3"}, "--seed"},
  };
  for (const BadFlagCase& c : cases) {
    SCOPED_TRACE(c.args.front());
    const auto [code, err] = ParseCaptured(c.args);
    // Must be fatal: the next line dereferences the optional, which is undefined when it is empty.
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, 2);
    EXPECT_NE(err.find(c.named), std::string::npos) << err;
    // None of the cases passes --headless, so finding it shows that the usage text was printed and
    // not just an echo of the arguments.
    EXPECT_NE(err.find("--headless"), std::string::npos) << "usage follows the error";
  }
}

TEST(ProgramOptions, ARangeErrorSaysTheBoundInWords) {
  const BadFlagCase cases[] = {
      {{"--frames", "0"}, "must be 1 or more"},      {{"--levels", "-2"}, "must be 1 or more"},
      {{"--seed", "-3"}, "must be 0 or more"},       {{"--test-level", "-1"}, "must be 0 or more"},
      {{"--frame-delta", "nan"}, "from 0.001 to 1"},
  };
  for (const BadFlagCase& c : cases) {
    SCOPED_TRACE(c.args.front() + " " + c.args.back());
    const auto [code, err] = ParseCaptured(c.args);
    // Comparing whole optionals makes an unexpectedly accepted flag a plain failure instead of a
    // dereference of an empty value.
    EXPECT_EQ(code, std::optional<int>(2));
    // The usage text comes after the error, so cutting at the first newline keeps its words from
    // satisfying the check.
    const std::string firstLine = err.substr(0, err.find('\n'));
    EXPECT_NE(firstLine.find(c.named), std::string::npos) << err;
    // The largest double written out in full has 309 digits, which would push the line far over
    // this limit.
    EXPECT_LT(firstLine.size(), 120u) << "no 309-digit bound: " << firstLine;
  }
}

TEST(ProgramOptions, HelpListsEveryFlagAndGivesExitCode0) {
  Argv argv({"--help"});
  ProgramOptions options;
  testing::internal::CaptureStdout();
  const auto code = ParseOptions(argv.argc(), argv.argv(), options);
  // Requested help is read from stdout, whereas the usage after a bad flag is read from stderr.
  const std::string out = testing::internal::GetCapturedStdout();
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(*code, 0);
  for (const char* flag : {"--headless", "--frames", "--seed", "--data-dir", "--content", "--input", "--summary",
                           "--frame-delta", "--window-size", "--screenshot-at", "--screenshot-dir"})
    EXPECT_NE(out.find(flag), std::string::npos) << flag;
}

TEST(ProgramOptions, GoodFlagsFillTheOptions) {
  Argv argv({"--headless", "--frames", "12", "--seed", "99", "--data-dir", "/tmp/d", "--frame-delta", "0.5"});
  ProgramOptions options;
  EXPECT_FALSE(ParseOptions(argv.argc(), argv.argv(), options).has_value());
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.frames, 12);
  EXPECT_EQ(options.seed, 99u);
  EXPECT_EQ(options.dataDir, "/tmp/d");
  EXPECT_FLOAT_EQ(options.frameDelta, 0.5f);
  EXPECT_TRUE(options.fixedClock) << "a given frame delta holds in a window too";
}

TEST(ProgramOptions, WindowFlagsFillTheOptions) {
  Argv argv({"--window-size", "300x500", "--screenshot-at", "60,10,60", "--screenshot-dir", "shots"});
  ProgramOptions options;
  EXPECT_FALSE(ParseOptions(argv.argc(), argv.argv(), options).has_value());
  EXPECT_EQ(options.windowWidth, 300);
  EXPECT_EQ(options.windowHeight, 500);
  // The list "60,10,60" comes out as 10, 60: the order is ascending and the repeated frame is
  // dropped.
  EXPECT_EQ(options.screenshotFrames, (std::vector<int>{10, 60})) << "sorted, once each";
  EXPECT_EQ(options.screenshotDir, "shots");
  EXPECT_FALSE(options.fixedClock) << "a window runs on the real clock unless told otherwise";
}

TEST(Program, HeadlessRunWritesTheSummaryAndTheLogFile) {
  engine::test::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  // The loading scene fills its bar for 1.5 s (90 frames), then the game scene comes.
  ProgramOptions options = HeadlessRun(dir, 120);
  options.seed = 5;

  testing::internal::CaptureStdout();
  const int code = RunProgram(options);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 0);

  std::ifstream in(options.summaryFile);
  ASSERT_TRUE(in) << "no summary at " << options.summaryFile;
  // With exceptions turned off, malformed text gives a discarded value, which the next line
  // reports as an ordinary test failure.
  const nlohmann::json summary = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(summary.is_discarded());
  EXPECT_EQ(summary["frames"], 120);
  EXPECT_EQ(summary["seed"], 5);
  // Loading takes 90 of the 120 frames, leaving 30 in which the game scene is the current one. A
  // run of fewer than 90 frames would end too early for this check.
  EXPECT_EQ(summary["scene"], "Game");
  // 120 frames at 1/60 s each make 2.0 s; the tolerance allows for rounding in the summed frame
  // times.
  EXPECT_NEAR(summary["gameTime"].get<double>(), 2.0, 1e-4);
  EXPECT_EQ(summary["log"]["error"], 0);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / "settings.db"));

  // The game scene's state owner started the windows (no missing UI root) and the loading.
  const std::string log = engine::test::ReadAll(dir.path() / "data" / "pixelway.log");
  // Either message proves the loading step ran: the first says loading is complete, the second
  // that there was nothing to load.
  EXPECT_TRUE(log.find("加载完成") != std::string::npos || log.find("无加载项") != std::string::npos) << log;
}

TEST(Program, ContentFaultIsLoggedToTheFileAndTheRunGoesOn) {
  engine::test::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  ProgramOptions options = HeadlessRun(dir, 100);
  // The two string literals are joined at compile time, so the macro has to expand to a literal
  // and not to an expression.
  options.contentDir = PIXELWAY_TEST_DATA_DIR "/app";

  testing::internal::CaptureStderr();
  const int code = RunProgram(options);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 0);
  EXPECT_NE(err.find("Nonexistent"), std::string::npos) << err;

  const std::string text = engine::test::ReadAll(dir.path() / "data" / "pixelway.log");
  EXPECT_NE(text.find("[error] "), std::string::npos) << text;
  EXPECT_NE(text.find("Game.json"), std::string::npos) << text;
  EXPECT_NE(text.find("\"Nonexistent\""), std::string::npos) << text;
  std::ifstream in(options.summaryFile);
  const nlohmann::json summary = nlohmann::json::parse(in, nullptr, false);
  // Exactly one: the fault must not be logged again on each of the 100 frames.
  EXPECT_EQ(summary["log"]["error"], 1);
  EXPECT_EQ(summary["frames"], 100);
}

TEST(Program, ScreenshotFolderThatCannotBeMadeIsAnErrorLineAndExitCode2) {
  engine::test::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  // A plain file sits where the screenshot folder's parent should be, so creating "file/shots"
  // fails on any platform and for any user.
  engine::test::WriteAll(dir.path() / "file", "not a folder");
  ProgramOptions options = HeadlessRun(dir, 3);
  options.screenshotFrames = {1};
  options.screenshotDir = (dir.path() / "file" / "shots").string();

  testing::internal::CaptureStderr();
  const int code = RunProgram(options);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 2);
  EXPECT_NE(err.find("cannot create the screenshot folder"), std::string::npos) << err;
}

TEST(Program, ASettingsFileMovedAsideIsLoggedToTheFileToo) {
  engine::test::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  ProgramOptions options = HeadlessRun(dir, 2);
  // An ofstream does not create missing folders, so without this the damaged database would not be
  // written and the run would start clean.
  std::filesystem::create_directories(dir.path() / "data");
  // The stream is a temporary, closed at the end of the statement, so the bytes are on disk before
  // the program opens the file.
  std::ofstream(dir.path() / "data" / "settings.db") << "not a database, and long enough to be read as one";

  testing::internal::CaptureStderr();
  EXPECT_EQ(RunProgram(options), 0);
  testing::internal::GetCapturedStderr();
  const std::string text = engine::test::ReadAll(dir.path() / "data" / "pixelway.log");
  EXPECT_NE(text.find("[error] Settings: "), std::string::npos) << text;
  // The damaged file is kept under a new name, and the log tells where it went.
  EXPECT_NE(text.find("settings.db.corrupt-1"), std::string::npos) << text;
}

TEST(Program, AnUnwritableLogFileIsOneLineOnTheTerminalAndTheRunGoesOn) {
  engine::test::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  ProgramOptions options = HeadlessRun(dir, 3);
  std::filesystem::create_directories(dir.path() / "data" / "pixelway.log");  // a folder where the file goes

  testing::internal::CaptureStderr();
  EXPECT_EQ(RunProgram(options), 0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("cannot write the log file " + (dir.path() / "data" / "pixelway.log").string()), std::string::npos)
      << err;
  // One newline means one message in total; a complaint per log record or per frame would raise
  // the count.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST(Program, AMissingContentFolderIsOneLineAndExitCode1) {
  engine::test::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  std::filesystem::create_directories(dir.path() / "empty");
  // The first folder is never created, while the second exists but holds nothing; each has its own
  // wording, and both end with code 1.
  const std::pair<std::filesystem::path, const char*> cases[] = {
      {dir.path() / "none", "no content folder at"},
      {dir.path() / "empty", "is not a content folder"},
  };
  for (const auto& [content, said] : cases) {
    SCOPED_TRACE(content.string());
    ProgramOptions options = HeadlessRun(dir, 3);
    options.contentDir = content.string();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunProgram(options), 1);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "");
    EXPECT_NE(err.find(said), std::string::npos) << err;
    EXPECT_NE(err.find(content.string()), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

// The bot's one-level campaign, its summary read back.
nlohmann::json OneLevelCampaign(const engine::test::TempDir& dir, bool verbose, std::string& out) {
  // ParseOptions refuses a frame count of 0, but here it is set directly and the run still lasts
  // long enough to finish its level.
  ProgramOptions options = HeadlessRun(dir, 0);
  options.autoplay = true;
  options.levels = 1;
  options.verbose = verbose;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used in
  // a function that returns one.
  EXPECT_EQ(RunProgram(options), 0);
  out = testing::internal::GetCapturedStdout();
  testing::internal::GetCapturedStderr();
  std::ifstream in(options.summaryFile);
  return nlohmann::json::parse(in, nullptr, false);
}

TEST(Program, ACampaignEndsOnceTheLastLevelIsPaidAndTheNextPlaced) {
  engine::test::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  std::string out;
  // Indexing a temporary is fine here because the result is copied into a new value before the
  // temporary is destroyed.
  const nlohmann::json first = OneLevelCampaign(dir, false, out)["campaign"];
  ASSERT_EQ(first["levels"].size(), 1u) << first;
  ASSERT_EQ(first["levels"][0]["outcome"], "won") << "the bot wins the first level";
  EXPECT_GT(first["levels"][0]["moneyEarned"].get<int>(), 10) << "the level's reward is in: " << first;
  // Levels count from 0, so winning level 0 moves the counter to 1, the same number the second run
  // must report as its level.
  EXPECT_EQ(first["levelCounter"], 1) << "the next level is placed";
  // The next start plays the next level, not the won one again.
  const nlohmann::json second = OneLevelCampaign(dir, false, out)["campaign"];
  ASSERT_EQ(second["levels"].size(), 1u) << second;
  EXPECT_EQ(second["levels"][0]["level"], 1) << second;
}

TEST(Program, TheTerminalShowsPerEventLinesOnlyWhenVerbose) {
  for (const bool verbose : {false, true}) {
    SCOPED_TRACE(verbose);
    // Made anew in each pass, so the verbose run starts from the first level too and its log holds
    // no lines from the quiet run.
    engine::test::TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    std::string out;
    OneLevelCampaign(dir, verbose, out);
    const std::string log = engine::test::ReadAll(dir.path() / "data" / "pixelway.log");
    // One haptics record and one game state record stand for the per-event lines.
    for (const char* record : {"[Haptics] ", "游戏状态"}) {
      EXPECT_NE(log.find(record), std::string::npos) << "always in the log file: " << record;
      // Comparing with the flag checks both directions: absent from the terminal when quiet,
      // present when verbose.
      EXPECT_EQ(out.find(record) != std::string::npos, verbose) << record << "\n" << out;
    }
  }
}

TEST(Program, AScriptedRunsLevelsAreInTheSummary) {
  engine::test::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  // A touch once the game scene is up starts the first level.
  engine::test::WriteAll(dir.path() / "touch.json",
                         R"({"events": [{"frame": 200, "pointer": "down", "x": 540, "y": 600},)"
                         R"( {"frame": 400, "pointer": "up"}]})");
  // The touch at frame 200 falls well after the 90 loading frames, and the lift at 400 leaves
  // another 200 frames before the run stops.
  ProgramOptions options = HeadlessRun(dir, 600);
  options.inputFile = (dir.path() / "touch.json").string();
  testing::internal::CaptureStdout();
  EXPECT_EQ(RunProgram(options), 0);
  testing::internal::GetCapturedStdout();
  std::ifstream in(options.summaryFile);
  const nlohmann::json summary = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(summary["campaign"].is_object()) << summary;
  ASSERT_EQ(summary["campaign"]["levels"].size(), 1u) << summary;
  EXPECT_EQ(summary["campaign"]["levels"][0]["level"], 0);
  // The script fixes the input and not the result, so the check asks just for some outcome in text
  // form.
  EXPECT_TRUE(summary["campaign"]["levels"][0]["outcome"].is_string());
}

TEST(Program, MissingInputTimelineIsAnErrorLineAndExitCode2) {
  engine::test::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  ProgramOptions options = HeadlessRun(dir, 3);
  // Nothing creates this file. The run has to stop with code 2, as for a bad flag, and name the
  // path it could not read.
  options.inputFile = (dir.path() / "missing.json").string();

  testing::internal::CaptureStderr();
  const int code = RunProgram(options);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 2);
  EXPECT_NE(err.find("missing.json"), std::string::npos) << err;
}

}  // namespace
