#pragma once
// Log: the engine log with information, warning and error levels.
//
// The logged text is kept exactly as given, colour tags ("<color=#RRGGBB>…</color>") included; each
// sink decides how to show it. The sink list is process-wide; writing with no sink does nothing.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

// Receives every log line.
class LogSink {
public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view text) = 0;
};

class Log {
public:
  static void Info(std::string_view text);
  // Formats ("{0}" as fmt has it) only when some sink takes the line, on the stack unless it is
  // long: lines logged every frame cost nothing where nothing listens.
  template <class... Args>
  requires(sizeof...(Args) > 0) static void Info(fmt::format_string<Args...> format, Args&&... args) {
    if (!HasSinks()) return;
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), format, std::forward<Args>(args)...);
    Info(std::string_view(line.data(), line.size()));
  }
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  static void AddSink(std::shared_ptr<LogSink> sink);
  static void RemoveSink(const std::shared_ptr<LogSink>& sink);
  static void ClearSinks();
  static bool HasSinks();
};

// Removes colour tags, keeping the text between them.
std::string StripColorTags(std::string_view text);
// Turns colour tags into 24-bit ANSI colour sequences.
std::string ColorTagsToAnsi(std::string_view text);

// Prints to standard output (information) or standard error (warnings and errors): colour tags as
// terminal colours when that stream is a terminal, removed otherwise. Lines below `least` are not
// printed (a game run keeps its per-event records for the log file).
class TerminalSink : public LogSink {
public:
  explicit TerminalSink(LogLevel least = LogLevel::Info);
  void Write(LogLevel level, std::string_view text) override;

private:
  LogLevel least_;
  bool outIsTerminal_;
  bool errIsTerminal_;
};

// Appends plain lines ("[level] text", tags removed) to a file, flushed per line so a crash keeps
// everything written before it.
class FileSink : public LogSink {
public:
  explicit FileSink(const std::filesystem::path& file);
  bool IsOpen() const { return out_.is_open(); }
  void Write(LogLevel level, std::string_view text) override;

private:
  std::ofstream out_;
};

// Keeps every line in memory, exactly as logged, for tests and summaries.
class CaptureSink : public LogSink {
public:
  struct Entry {
    LogLevel level;
    std::string text;
  };
  void Write(LogLevel level, std::string_view text) override;
  const std::vector<Entry>& Entries() const { return entries_; }
  // True when some line contains `fragment`.
  bool Contains(std::string_view fragment) const;
  // How many lines contain `fragment`.
  int Count(std::string_view fragment) const;
  // Every line, one per line, in order.
  std::string Text() const;
  void Clear() { entries_.clear(); }

private:
  std::vector<Entry> entries_;
};

}  // namespace engine
