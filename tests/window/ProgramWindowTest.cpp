// The pixelway program in a window: screenshots at given frames, the fall-back to headless, and
// the same game state as a headless run on the same input and seed.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tests/window/Picture.h"
#include "tests/window/WindowTest.h"

namespace engine::test {
namespace {

// Runs the built pixelway binary through a shell and judges it from outside: by its exit code,
// printed lines, screenshots, JSON summary and log. A test builds a command line whose paths lie
// in its own temporary directory, Pixelway runs it to the end, and only then are the files read
// back. Play does this for a list of frames and returns their pictures. Tests that need a window
// call NeedWindow first and return if it skipped; a run that printed "running headless" skips the
// test as well, since there are no pictures to judge.
struct Result {
  int code = -1;
  std::string output;  // stdout and stderr
};

// Runs pixelway with `args`, after `env` (e.g. "env -u DISPLAY").
Result Pixelway(const std::string& args, const std::string& env = "") {
  // The binary's path is quoted here, but args goes to the shell as it is, so callers quote their
  // own paths (see In). A non-empty env stands in front of the binary and so applies to this run
  // only.
  const std::string command = env + " '" PIXELWAY_BINARY "' " + args + " 2>&1";
  Result r;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) r.output.append(buffer, n);
  // pclose waits for the command and gives a wait status, not an exit code. A status that is not a
  // normal exit becomes -1, so checks for code 0 fail on it too.
  const int status = pclose(pipe);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  // The search resumes one character after each match, so overlapping matches count: "aa" is found
  // twice in "aaa".
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class ProgramWindow : public ::testing::Test {
protected:
  // A fatal failure in SetUp keeps the test body from running, so no test builds paths on an empty
  // directory.
  void SetUp() override { ASSERT_FALSE(dir_.path().empty()); }
  void NeedWindow() {
    // GTEST_SKIP returns from this helper only, not from the test. That is why each caller checks
    // IsSkipped() right after the call.
    if (const std::string why = WhyNoWindow(); !why.empty()) GTEST_SKIP() << "window tests skipped: " << why;
  }
  // The result carries shell quotes and is meant for command lines; code that opens a file itself
  // uses dir_.path() directly.
  std::string In(const std::string& name) const { return "'" + (dir_.path() / name).string() + "'"; }
  std::optional<Picture> Frame(int frame) const {
    char name[32];
    // The number is padded to five digits, so frame 180 is looked up as frame-00180.png. This has
    // to match the name the program writes.
    std::snprintf(name, sizeof name, "frame-%05d.png", frame);
    return Picture::Load(dir_.path() / "shots" / name);
  }
  // Plays the shipped game in a window on the virtual clock, with a timeline when given (JSON
  // text), and gives the pictures of `frames`; skips the test when no window opens.
  std::vector<Picture> PlayShippedGame(const std::vector<int>& frames, const std::string& timeline = "") {
    if (timeline.empty()) return Play(frames, "");
    WriteAll(dir_.path() / "timeline.json", timeline);
    return Play(frames, "--input " + In("timeline.json"));
  }
  // The same with the bot playing.
  std::vector<Picture> BotPlaysShippedGame(const std::vector<int>& frames) { return Play(frames, "--autoplay"); }
  // The frames must not be empty and should ascend, because the last one also sets the length of
  // the run: {248, 270, 290, 768, 1050} runs 1050 frames. Pictures come back in the order of the
  // list, or not at all when the run was headless.
  std::vector<Picture> Play(const std::vector<int>& frames, const std::string& more) {
    std::string args = "--seed 1 --frame-delta 0.0166667 --data-dir " + In("data") + " --screenshot-dir " + In("shots");
    std::string at;
    for (int f : frames) at += (at.empty() ? "" : ",") + std::to_string(f);
    args += " --screenshot-at " + at + " --frames " + std::to_string(frames.back()) + " " + more;
    const Result r = Pixelway(args);
    // An ASSERT returns without a value and would not compile in a function that returns a vector,
    // so failures are recorded with EXPECT and callers check HasFailure().
    EXPECT_EQ(r.code, 0) << r.output;
    std::vector<Picture> pictures;
    if (r.output.find("running headless") != std::string::npos) {
      // GTEST_SKIP also returns without a value, hence the lambda around it. The skip is still
      // recorded for the running test, and the empty vector is returned after it.
      [&] { GTEST_SKIP() << r.output; }();
      return pictures;
    }
    for (int f : frames) {
      auto p = Frame(f);
      EXPECT_TRUE(p.has_value()) << "no picture of frame " << f << "\n" << r.output;
      // An empty picture takes the place of a missing one, so that shots[i] still belongs to
      // frames[i].
      pictures.push_back(p ? *p : Picture{});
    }
    return pictures;
  }
  TempDir dir_;
};

TEST_F(ProgramWindow, ScreenshotsAtGivenFramesShowTheTestScene) {
  NeedWindow();
  if (IsSkipped()) return;
  const Result r = Pixelway("--content '" PIXELWAY_TEST_DATA_DIR "/window' --frames 4 --data-dir " + In("data") +
                            " --screenshot-at 4,2 --screenshot-dir " + In("shots"));
  ASSERT_EQ(r.code, 0) << r.output;
  if (r.output.find("running headless") != std::string::npos) GTEST_SKIP() << r.output;
  EXPECT_EQ(Count(r.output, "pixelway: window 540x960"), 1) << r.output;
  // The frames were requested as 4,2, so this also checks that the order of the list doesn't
  // matter.
  for (int frame : {2, 4}) {
    SCOPED_TRACE(frame);
    const auto p = Frame(frame);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->width(), 540);
    EXPECT_EQ(p->height(), 960);
    EXPECT_TRUE(Shows(*p, {0.3f, 0.15f, 0.7f, 0.3f}, {56, 56, 62, 255}, 0.9, 16)) << "the road, lower half";
    EXPECT_TRUE(Shows(*p, {0.25f, 0.88f, 0.75f, 0.98f}, {255, 255, 255, 255}, 0.05, 40)) << "\"Level 1\"";
  }
  // Frame 3 was run but not asked for, so it must leave no file.
  EXPECT_FALSE(Frame(3).has_value());
}

TEST_F(ProgramWindow, ShippedGameShowsLevel1OnTheMainWindow) {
  NeedWindow();
  if (IsSkipped()) return;
  // Past the loading window (1.5 s), the main window waits for the first touch.
  const std::vector<Picture> shots = PlayShippedGame({180});
  // After a skip shots is empty, and after a failure it may hold an empty picture, so neither may
  // reach the checks below.
  if (IsSkipped() || HasFailure()) return;
  const Picture& main = shots[0];
  EXPECT_EQ(main.width(), 540);
  EXPECT_EQ(main.height(), 960);
  EXPECT_TRUE(Shows(main, {0.35f, 0.87f, 0.65f, 0.93f}, {255, 255, 255, 255}, 0.1, 30)) << "\"Level 1\"";
  EXPECT_TRUE(Shows(main, {0.3f, 0.43f, 0.7f, 0.47f}, {255, 255, 255, 255}, 0.05, 30)) << "\"Tap to start\"";
  EXPECT_TRUE(Shows(main, {0.03f, 0.94f, 0.1f, 0.98f}, {250, 190, 40, 255}, 0.3, 60))
      << "the coin of the money counter";
  EXPECT_TRUE(Shows(main, {0.0f, 0.7f, 0.08f, 0.8f}, {48, 77, 120, 255}, 0.95, 12))
      << "the camera's background beside the road";
  EXPECT_TRUE(Shows(main, {0.1f, 0.0f, 0.9f, 0.07f}, {223, 223, 223, 255}, 0.9, 12)) << "the first level's road";
  EXPECT_TRUE(Shows(main, {0.15f, 0.1f, 0.85f, 0.2f}, {46, 52, 65, 255}, 0.9, 12))
      << "the tutorial's first tip, below the car and the start hint";
}

constexpr Color32 kWhite{255, 255, 255, 255};

// The bot's first level on seed 1 (frames found from its headless run and its pictures): a gate
// pair, a cube picked up, the upgrade stop, the completion window.
TEST_F(ProgramWindow, BotsFirstLevelShowsWhatAPlayerSees) {
  NeedWindow();
  if (IsSkipped()) return;
  // All five pictures come from one run. At 1/60 s a frame they lie between about 4.1 s and 17.5
  // s, so a change to the level, the bot or the frame step can move these moments and call for new
  // numbers.
  const std::vector<Picture> shots = BotPlaysShippedGame({248, 270, 290, 768, 1050});
  if (IsSkipped() || HasFailure()) return;
  const Picture& gates = shots[0];
  const Picture& beforePickup = shots[1];
  const Picture& afterPickup = shots[2];
  const Picture& upgrade = shots[3];
  const Picture& complete = shots[4];
  constexpr Color32 kRoad{223, 223, 223, 255};
  constexpr Color32 kVehicle{202, 58, 58, 255};
  // The first cubes to land come from the tree in the middle lane: its leaves' green.
  constexpr Color32 kCube{47, 143, 58, 255};
  // About 22 by 24 pixels of a 540x960 window. The same spot is checked at frames 270 and 290, so
  // the green found later must have arrived in between.
  constexpr Region kContainer{0.44f, 0.40f, 0.48f, 0.425f};

  EXPECT_TRUE(Shows(gates, {0.1f, 0.0f, 0.9f, 0.2f}, kRoad, 0.9, 12)) << "the road, lower half";
  EXPECT_TRUE(Shows(gates, {0.43f, 0.39f, 0.57f, 0.47f}, kVehicle, 0.3, 20)) << "the vehicle, lower half";
  EXPECT_TRUE(Shows(gates, {0.3f, 0.52f, 0.53f, 0.65f}, {68, 117, 197, 255}, 0.5, 20)) << "the left gate";
  EXPECT_TRUE(Shows(gates, {0.35f, 0.575f, 0.47f, 0.62f}, kWhite, 0.05, 30)) << "the gate's \"+5\"";

  EXPECT_TRUE(ShowsNoMore(beforePickup, kContainer, kCube, 0.05, 20)) << "no cube before the pickup";
  EXPECT_TRUE(Shows(afterPickup, kContainer, kCube, 0.3, 20)) << "cubes in the container";

  EXPECT_TRUE(Shows(upgrade, {0.17f, 0.33f, 0.33f, 0.41f}, {63, 169, 245, 255}, 0.3, 20)) << "the vehicle upgrade";
  EXPECT_TRUE(Shows(upgrade, {0.66f, 0.37f, 0.78f, 0.46f}, {250, 150, 40, 255}, 0.3, 40)) << "the weapon upgrade";
  EXPECT_TRUE(Shows(upgrade, {0.3f, 0.13f, 0.7f, 0.19f}, {72, 212, 98, 255}, 0.5, 20)) << "\"GO!\"";

  EXPECT_TRUE(Shows(complete, {0.2f, 0.75f, 0.8f, 0.82f}, {76, 217, 100, 255}, 0.4, 30))
      << "the \"LEVEL COMPLETE!\" banner";
  EXPECT_TRUE(Shows(complete, {0.45f, 0.54f, 0.55f, 0.6f}, {235, 170, 30, 255}, 0.4, 40)) << "the reward's coin";
  EXPECT_TRUE(Shows(complete, {0.37f, 0.44f, 0.63f, 0.5f}, {255, 214, 70, 255}, 0.15, 30)) << "the reward counting up";
}

TEST_F(ProgramWindow, DemoScenesOpenAndDraw) {
  NeedWindow();
  if (IsSkipped()) return;
  constexpr Color32 kBackground{48, 77, 120, 255};
  for (const char* scene : {"Demo/Characters", "Demo/MeshEffects", "Demo/Stacking"}) {
    SCOPED_TRACE(scene);
    const std::vector<Picture> shots = Play({120}, std::string("--scene ") + scene);
    if (IsSkipped() || HasFailure()) return;
    // More than the camera's background (the scene's floor and objects), and not one flat colour.
    EXPECT_TRUE(ShowsNoMore(shots[0], kWholeScreen, kBackground, 0.93, 12));
    // A screen of one flat colour would match its own mean everywhere; allowing at most 95% near
    // the mean rules that out.
    EXPECT_TRUE(ShowsNoMore(shots[0], kWholeScreen, shots[0].Mean(kWholeScreen), 0.95, 4));
  }
}

TEST_F(ProgramWindow, WindowAndHeadlessReachTheSameState) {
  NeedWindow();
  if (IsSkipped()) return;
  WriteAll(dir_.path() / "input.json", R"({"events": [
    {"frame": 20, "pointer": "down", "x": 540, "y": 700},
    {"frame": 24, "pointer": "up"},
    {"frame": 40, "pointer": "drag", "x": 300, "y": 600, "toFrame": 80, "toX": 800, "toY": 600},
    {"frame": 100, "key": "Alpha1", "action": "press"}
  ]})");
  const std::string common = "--seed 7 --frames 150 --frame-delta 0.0166666 --input " + In("input.json");
  // The timeline's x goes up to 800, beyond the 540 pixels of the default window, so this run asks
  // for 1080x1920. Each run has its own data directory, so neither finds files the other left.
  const Result window =
      Pixelway(common + " --window-size 1080x1920 --data-dir " + In("w") + " --summary " + In("w.json"));
  const Result headless = Pixelway(common + " --headless --data-dir " + In("h") + " --summary " + In("h.json"));
  ASSERT_EQ(window.code, 0) << window.output;
  ASSERT_EQ(headless.code, 0) << headless.output;
  if (window.output.find("running headless") != std::string::npos) GTEST_SKIP() << window.output;
  ASSERT_EQ(Count(window.output, "pixelway: window 1080x1920"), 1) << window.output;

  // With exceptions turned off, a missing or broken summary parses to a discarded value, which the
  // assertion below reports.
  nlohmann::json w = nlohmann::json::parse(ReadAll(dir_.path() / "w.json"), nullptr, false);
  nlohmann::json h = nlohmann::json::parse(ReadAll(dir_.path() / "h.json"), nullptr, false);
  ASSERT_FALSE(w.is_discarded() || h.is_discarded());
  w["log"]["info"] = w["log"]["info"].get<int>() - 1;  // the window's own line
  // The whole summaries are compared, so a new field that depends on the window would fail here.
  EXPECT_EQ(w, h);
  // The game's log, line for line, but for the window's line.
  std::istringstream lines(ReadAll(dir_.path() / "w" / "pixelway.log"));
  std::string gameLog, line;
  while (std::getline(lines, line))
    if (line.find("pixelway: window") == std::string::npos) gameLog += line + "\n";
  EXPECT_EQ(gameLog, ReadAll(dir_.path() / "h" / "pixelway.log"));
}

// One way to be without a usable display: env is put before the command, and why is text the
// output must contain exactly once.
struct NoDisplayCase {
  const char* env;
  const char* why;
};

TEST_F(ProgramWindow, NoDisplayFallsBackToHeadlessWithOneLine) {
  const NoDisplayCase cases[] = {
      {"env -u DISPLAY -u WAYLAND_DISPLAY", "no display (DISPLAY and WAYLAND_DISPLAY are not set)"},
      {"env -u WAYLAND_DISPLAY DISPLAY=:31999", "no display: "},
      {"env SDL_VIDEODRIVER=dummy", "cannot open a window: "},
  };
  for (const NoDisplayCase& c : cases) {
    SCOPED_TRACE(c.env);
    const Result r = Pixelway("--frames 3 --data-dir " + In("data") + " --summary " + In("s.json"), c.env);
    // Falling back is not an error: the run still exits with 0 and, as the summary shows, plays
    // all three frames.
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(Count(r.output, "running headless"), 1) << r.output;
    EXPECT_EQ(Count(r.output, c.why), 1) << r.output;
    const nlohmann::json s = nlohmann::json::parse(ReadAll(dir_.path() / "s.json"), nullptr, false);
    EXPECT_EQ(s["frames"], 3);
  }
}

// Needs no display, so unlike the window tests it doesn't call NeedWindow.
TEST_F(ProgramWindow, HeadlessRunsDrawNothingAndSaySoForScreenshots) {
  const Result r =
      Pixelway("--headless --frames 3 --data-dir " + In("data") + " --screenshot-at 2 --screenshot-dir " + In("shots"));
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(Count(r.output, "pixelway: window"), 0) << r.output;
  EXPECT_EQ(Count(r.output, "--screenshot-at needs the window"), 1) << r.output;
  EXPECT_FALSE(Frame(2).has_value());
}

}  // namespace
}  // namespace engine::test
