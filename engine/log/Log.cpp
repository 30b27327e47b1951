/*
 * Passes log lines to a shared list of sinks and renders the colour tags in them. Log::Write hands
 * the raw text to each sink in the order added. The terminal and file sinks run it through one tag
 * scanner, whose callbacks either drop the tags or turn them into ANSI sequences, while the
 * capture sink stores it untouched. The public string helpers use the same two writers.
 */
#include "engine/log/Log.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

// The list is created on the first call, so code that runs during static initialisation can
// already log or add a sink.
std::vector<std::shared_ptr<LogSink>>& Sinks() {
  static std::vector<std::shared_ptr<LogSink>> sinks;
  return sinks;
}

constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";

// Walks `text`, calling onText for plain runs, onOpen with the six hex digits of an opening tag and
// onClose for a closing tag. Anything that is not a well-formed tag is plain text.
template <class Text, class Open, class Close>
void ScanTags(std::string_view text, Text onText, Open onOpen, Close onClose) {
  std::size_t i = 0;
  while (i < text.size()) {
    // An opening tag takes 8 + 6 + 1 = 15 characters. The length test must precede the read at i +
    // 14, which would otherwise run past the end on a cut-off tag.
    if (text.compare(i, kOpen.size(), kOpen) == 0 && i + kOpen.size() + 7 <= text.size() &&
        text[i + kOpen.size() + 6] == '>') {
      onOpen(text.substr(i + kOpen.size(), 6));
      i += kOpen.size() + 7;
    } else if (text.compare(i, kClose.size(), kClose) == 0) {
      onClose();
      i += kClose.size();
    } else {
      // Searching from i + 1 guarantees progress when text[i] is itself a '<' that starts no tag:
      // "a<b" comes out as the runs "a" and "<b".
      const std::size_t next = text.find('<', i + 1);
      const std::size_t end = next == std::string_view::npos ? text.size() : next;
      onText(text.substr(i, end - i));
      i = end;
    }
  }
}

// Any other character counts as 0, which keeps each colour component within 0..255.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

// Hands the text without its tags to `out`, run by run.
template <class Out> void WriteStripped(std::string_view text, Out out) {
  ScanTags(
      text, out, [](std::string_view) {}, [] {});
}

// Hands the text with its tags as ANSI colour sequences to `out`, piece by piece.
template <class Out> void WriteAnsi(std::string_view text, Out out) {
  ScanTags(
      text, out,
      [&](std::string_view hex) {
        // Two digits make one component: FF8000 gives 15 * 16 + 15 = 255, 8 * 16 + 0 = 128 and 0.
        const int r = HexValue(hex[0]) * 16 + HexValue(hex[1]);
        const int g = HexValue(hex[2]) * 16 + HexValue(hex[3]);
        const int b = HexValue(hex[4]) * 16 + HexValue(hex[5]);
        // The longest sequence, with three components of 255, has 19 characters plus the
        // terminator, so it fits.
        char sequence[24];
        const int n = std::snprintf(sequence, sizeof sequence, "\x1b[38;2;%d;%d;%dm", r, g, b);
        out(std::string_view(sequence, static_cast<std::size_t>(n)));
      },
      [&] { out("\x1b[0m"); });
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  // A sink must not add or remove sinks from its own Write, as that would change the vector during
  // this loop.
  for (const auto& sink : Sinks()) sink->Write(level, text);
}

// The pointer must not be null, because Write calls through it unchecked. A sink added twice
// receives each line twice.
void Log::AddSink(std::shared_ptr<LogSink> sink) { Sinks().push_back(std::move(sink)); }

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
  auto& sinks = Sinks();
  // Compares pointers, not contents, and drops every match, so a sink added twice is gone after
  // one call. An unknown sink changes nothing.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::ClearSinks() { Sinks().clear(); }

bool Log::HasSinks() { return !Sinks().empty(); }

std::string StripColorTags(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  WriteStripped(text, [&](std::string_view run) { out += run; });
  return out;
}

std::string ColorTagsToAnsi(std::string_view text) {
  std::string out;
  // A starting size, not a limit: an opening tag can grow from 15 to 19 characters, while a
  // closing one shrinks from 8 to 4.
  out.reserve(text.size() + 16);
  WriteAnsi(text, [&](std::string_view piece) { out += piece; });
  return out;
}

// Each stream is tested once, here, so redirecting it later does not change how tags are shown.
TerminalSink::TerminalSink(LogLevel least)
    : least_(least), outIsTerminal_(isatty(fileno(stdout)) != 0), errIsTerminal_(isatty(fileno(stderr)) != 0) {}

void TerminalSink::Write(LogLevel level, std::string_view text) {
  // Depends on the enumerators being declared from least to most severe.
  if (level < least_) return;
  const bool toErr = level != LogLevel::Info;
  std::FILE* stream = toErr ? stderr : stdout;
  if (toErr) std::fprintf(stream, "%s: ", LogLevelName(level));
  // Written piece by piece: a line logged every frame builds no string.
  const auto put = [stream](std::string_view piece) { std::fwrite(piece.data(), 1, piece.size(), stream); };
  if (toErr ? errIsTerminal_ : outIsTerminal_) WriteAnsi(text, put);
  else WriteStripped(text, put);
  std::fputc('\n', stream);
  if (toErr) std::fflush(stream);
}

FileSink::FileSink(const std::filesystem::path& file) {
  std::error_code ec;
  // The error code keeps this call from throwing on a filesystem error. Its value is not read: if
  // the directory could not be made, the open below fails and IsOpen returns false.
  std::filesystem::create_directories(file.parent_path(), ec);
  out_.open(file, std::ios::app);
}

void FileSink::Write(LogLevel level, std::string_view text) {
  // Also true after an earlier write failed, since the stream keeps its error state; later lines
  // are then dropped.
  if (!out_) return;
  out_ << '[' << LogLevelName(level) << "] ";
  WriteStripped(text, [this](std::string_view run) { out_ << run; });
  out_ << '\n';
  out_.flush();
}

void CaptureSink::Write(LogLevel level, std::string_view text) { entries_.push_back({level, std::string(text)}); }

bool CaptureSink::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts lines, not occurrences, and searches the text with its tags still in it. An empty
// fragment matches every line.
int CaptureSink::Count(std::string_view fragment) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [&](const Entry& e) { return e.text.find(fragment) != std::string::npos; }));
}

std::string CaptureSink::Text() const {
  std::string out;
  for (const auto& e : entries_) {
    out += e.text;
    out += '\n';
  }
  return out;
}

}  // namespace engine
