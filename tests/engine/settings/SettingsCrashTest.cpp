#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/settings/Settings.h"
#include "tests/engine/settings/SettingsTest.h"

namespace {

using SettingsCrashTest = SettingsTest;

// A child process that runs `body` with the write end of a pipe and is killed by the parent. The
// child never returns into the test framework.
class Child {
public:
  explicit Child(const std::function<void(int report)>& body) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      body(fds[1]);
      _exit(0);
    }
    close(fds[1]);
    read_ = fds[0];
  }

  ~Child() {
    Kill();
    if (read_ >= 0) close(read_);
  }

  bool Started() const { return pid_ > 0 && read_ >= 0; }

  // The next number the child reported; false once the child is gone.
  bool Next(int& value) { return read(read_, &value, sizeof value) == static_cast<ssize_t>(sizeof value); }

  // Ends the child with SIGKILL; true if that is what ended it.
  bool Kill() {
    if (pid_ <= 0) return false;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

private:
  pid_t pid_ = -1;
  int read_ = -1;
};

void Report(int fd, int value) {
  if (write(fd, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) _exit(3);
}

TEST_F(SettingsCrashTest, KillBeforeFrameEndKeepsLastWrittenFrame) {
  Child child([this](int report) {
    engine::Settings settings;
    if (!settings.Open(file_)) _exit(2);
    settings.SetInt("Level", 7);
    settings.SetFloat("Speed", 1.5f);
    settings.SetString("Name", "frame one");
    settings.SetInt("Doomed", 1);
    settings.EndFrame();
    settings.SetInt("Level", 8);
    settings.SetString("Name", "frame two");
    settings.DeleteKey("Doomed");
    settings.SetInt("New", 2);
    Report(report, 1);
    for (;;) pause();
  });
  ASSERT_TRUE(child.Started());
  int reported = 0;
  ASSERT_TRUE(child.Next(reported));
  ASSERT_TRUE(child.Kill());

  EXPECT_EQ(IntegrityCheck(file_), "ok");
  engine::Settings settings;
  ASSERT_TRUE(settings.Open(file_));
  EXPECT_EQ(settings.GetInt("Level"), 7);
  EXPECT_EQ(settings.GetFloat("Speed"), 1.5f);
  EXPECT_EQ(settings.GetString("Name"), "frame one");
  EXPECT_EQ(settings.GetInt("Doomed"), 1);
  EXPECT_FALSE(settings.HasKey("New"));
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

// Long enough that a write spans several pages.
std::string FrameText(int frame) {
  return std::string(3000, static_cast<char>('a' + frame % 26)) + std::to_string(frame);
}

TEST_F(SettingsCrashTest, KillWhileWritingFramesKeepsEveryWrittenFrameWhole) {
  int last = 0;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Frame f writes the same number under every key, so a torn frame shows as a mismatch.
    Child child([this](int report) {
      engine::Settings settings;
      if (!settings.Open(file_)) _exit(2);
      for (int frame = settings.GetInt("Frame") + 1;; ++frame) {
        settings.SetInt("Frame", frame);
        settings.SetFloat("Half", frame * 0.5f);
        settings.SetString("Text", FrameText(frame));
        settings.SetInt("Key" + std::to_string(frame % 50), frame);
        settings.EndFrame();
        Report(report, frame);
      }
    });
    ASSERT_TRUE(child.Started());
    int reported = 0;
    ASSERT_TRUE(child.Next(reported));
    std::this_thread::sleep_for(std::chrono::milliseconds(5 * round));
    ASSERT_TRUE(child.Kill());
    for (int more = 0; child.Next(more);) reported = more;

    ASSERT_EQ(IntegrityCheck(file_), "ok");
    engine::Settings settings;
    ASSERT_TRUE(settings.Open(file_));
    const int frame = settings.GetInt("Frame");
    // Every reported frame was written; the one in flight may or may not have been.
    EXPECT_GE(frame, reported);
    EXPECT_LE(frame, reported + 1);
    EXPECT_GT(frame, last);
    EXPECT_EQ(settings.GetFloat("Half"), frame * 0.5f);
    EXPECT_EQ(settings.GetString("Text"), FrameText(frame));
    EXPECT_EQ(settings.GetInt("Key" + std::to_string(frame % 50)), frame);
    last = frame;
  }
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

}  // namespace
