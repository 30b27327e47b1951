// Mutants of a settings file, opened through Settings::Open as the runtime opens it: an unusable
// file is moved aside with every byte it had, and the game goes on with a working store.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/settings/Settings.h"
#include "tests/fuzz/FuzzLoop.h"
#include "tests/support/LogCaptureTest.h"

namespace fuzz_test {
namespace {

namespace fs = std::filesystem;
using engine::Settings;
using engine::test::ReadAll;
using engine::test::WriteAll;

class SettingsFuzzTest : public engine::test::LogCaptureTest {
protected:
  // A store written by Settings itself, read back as bytes.
  std::string StoreWith(void (*fill)(Settings&)) const {
    const fs::path file = dir_.path() / "base" / "settings.db";
    {
      Settings settings;
      EXPECT_TRUE(settings.Open(file));
      fill(settings);
    }
    const std::string bytes = ReadAll(file);
    fs::remove_all(file.parent_path());
    return bytes;
  }

  engine::test::TempDir dir_;
};

TEST_F(SettingsFuzzTest, MutatedSettingsFilesOpenOrAreMovedAside) {
  const std::vector<BaseFile> bases = {
      {"few keys", StoreWith([](Settings& s) {
         s.SetInt("level", 12);
         s.SetFloat("volume", 0.75f);
         s.SetString("name", "玩家");
       })},
      {"many keys", StoreWith([](Settings& s) {
         for (int i = 0; i < 200; ++i) s.SetString("key" + std::to_string(i), std::string(40, 'a' + i % 26));
       })},
  };
  int run = 0;
  ForEachMutant(bases, 150, {"settings", "key", "kind", "value"}, *log_, [&](const std::string& bytes) {
    const fs::path file = dir_.path() / std::to_string(run++) / "settings.db";
    fs::create_directories(file.parent_path());
    WriteAll(file, bytes);
    bool opened = false;
    {
      Settings settings;
      opened = settings.Open(file);
      if (log_->Contains("moved it to")) {
        EXPECT_EQ(ReadAll(fs::path(file) += ".corrupt-1"), bytes) << "the moved file lost bytes";
        EXPECT_FALSE(settings.HasKey("level"));
      }
      if (opened) settings.SetInt("fuzz", 7);
    }
    if (!opened) {
      EXPECT_EQ(ReadAll(file), bytes) << "a file that could not be used was changed";
    } else {
      Settings reopened;
      EXPECT_TRUE(reopened.Open(file)) << log_->Text();
      EXPECT_EQ(reopened.GetInt("fuzz"), 7) << "the store did not keep a write: " << log_->Text();
    }
    fs::remove_all(file.parent_path());
    return opened;
  });
}

}  // namespace
}  // namespace fuzz_test
