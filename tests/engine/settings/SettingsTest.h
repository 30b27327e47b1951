/*
 * Gives each test an empty folder of its own under the system's temporary directory and records
 * the engine's log while the test runs. SetUp chooses file_ inside a "data" folder that is not
 * created, so whoever writes first must make it. TearDown detaches the log sink before deleting
 * the folder with all its contents. The static helpers are public so that code outside the
 * fixture's tests can use them.
 */
#pragma once
// SettingsTest: a fixture with a private temporary folder, a captured log, and raw SQLite looks at
// the file behind the store.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/log/Log.h"

class SettingsTest : public ::testing::Test {
public:
  static std::string ReadBytes(const std::filesystem::path& file) {
    // A file that is missing reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  static void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the caller goes on.
    std::ofstream(file, std::ios::binary) << bytes;
  }

  // The first line of PRAGMA integrity_check, or SQLite's error.
  static std::string IntegrityCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string verdict;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
      sqlite3_stmt* check = nullptr;
      sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
      if (check && sqlite3_step(check) == SQLITE_ROW) {
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
      } else {
        verdict = sqlite3_errmsg(db);
      }
      sqlite3_finalize(check);
    } else {
      verdict = sqlite3_errmsg(db);
    }
    // Reached after a failed open too, since SQLite usually hands back a handle even then, to
    // carry the error message.
    sqlite3_close(db);
    return verdict;
  }

protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "pixelway-settings-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so afterwards the string holds the real folder
    // name.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    file_ = dir_ / "data" / "settings.db";
    engine::Log::AddSink(log_);
  }

  void TearDown() override {
    engine::Log::RemoveSink(log_);
    std::filesystem::remove_all(dir_);
  }

  int ErrorCount() const {
    int count = 0;
    for (const auto& entry : log_->Entries()) count += entry.level == engine::LogLevel::Error;
    return count;
  }

  std::filesystem::path dir_;
  std::filesystem::path file_;
  std::shared_ptr<engine::CaptureSink> log_ = std::make_shared<engine::CaptureSink>();
};
