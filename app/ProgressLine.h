#pragma once
// ProgressLine: the progress of a long job on one terminal line, rewritten in place; nothing when
// standard output is not a terminal. As a log sink placed before the terminal's, it clears the line
// before any log line is printed.

#include <string_view>

#include "engine/log/Log.h"

class ProgressLine : public engine::LogSink {
public:
  // `least`: the lowest level the terminal prints; lines below it leave the progress shown.
  explicit ProgressLine(engine::LogLevel least = engine::LogLevel::Info);
  ~ProgressLine() override { Done(); }
  void Write(engine::LogLevel level, std::string_view) override {
    if (level >= least_) Done();
  }
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  void Show(std::string_view text);
  // Clears the line, so the log continues on a clean one.
  void Done();

private:
  engine::LogLevel least_;
  bool terminal_;
  bool shown_ = false;
};
