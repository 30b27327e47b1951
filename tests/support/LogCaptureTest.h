#pragma once
// LogCaptureTest: the log captured for the test to read, from set-up to tear-down.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/log/Log.h"

namespace engine::test {

class LogCaptureTest : public ::testing::Test {
protected:
  void SetUp() override { Log::AddSink(log_); }
  void TearDown() override { Log::RemoveSink(log_); }

  int ErrorCount() const {
    int count = 0;
    for (const auto& entry : log_->Entries()) count += entry.level == LogLevel::Error;
    return count;
  }
  bool Logged(std::string_view text) const { return log_->Text().find(text) != std::string::npos; }

  std::shared_ptr<CaptureSink> log_ = std::make_shared<CaptureSink>();
};

}  // namespace engine::test
