#pragma once
// ProgressLine: the progress of a long job on one terminal line, rewritten in place; nothing when
// standard output is not a terminal.

#include <string_view>

class ProgressLine {
public:
  ProgressLine();
  ~ProgressLine() { Done(); }
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  void Show(std::string_view text);
  // Clears the line, so the log continues on a clean one.
  void Done();

private:
  bool terminal_;
  bool shown_ = false;
};
