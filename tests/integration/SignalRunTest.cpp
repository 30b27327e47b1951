// The pixelway binary stopped by a signal: the frame under way ends, the progress is saved and the
// summary says the run was interrupted; the exit code is 128 + the signal.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/integration/CampaignTest.h"

extern char** environ;

namespace campaign_test {
namespace {

TEST(SignalRun, TermIntAndHupEndTheFrameSaveAndWriteTheSummary) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    engine::test::TempDir dir;
    const std::string data = (dir.path() / "data").string(), summary = (dir.path() / "summary.json").string();
    std::vector<std::string> args = {PIXELWAY_BINARY, "--headless", "--autoplay", "--frames", "1000000",
                                     "--data-dir",    data,         "--summary",  summary};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, PIXELWAY_BINARY, &quiet, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&quiet);
    // Into the campaign: the game scene is up once the level counter is stored.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!std::filesystem::exists(dir.path() / "data" / "settings.db") && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_EQ(kill(pid, signal), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "the signal was caught, not fatal";
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
    const nlohmann::json written = ReadJson(summary);
    ASSERT_TRUE(written.is_object());
    EXPECT_EQ(written["outcome"], "interrupted");
    EXPECT_EQ(written["signal"], signal);
    EXPECT_GT(written["frames"].get<int>(), 0);
    EXPECT_TRUE(written["campaign"].is_object());
  }
}

}  // namespace
}  // namespace campaign_test
