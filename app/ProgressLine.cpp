/*
 * Draws and erases one terminal line; shown_ links the two, so Done writes nothing unless Show has
 * drawn since the last clear.
 */
#include "app/ProgressLine.h"

#include <cstdio>

#include <unistd.h>

ProgressLine::ProgressLine(engine::LogLevel least) : least_(least), terminal_(isatty(fileno(stdout)) != 0) {}

void ProgressLine::Show(std::string_view text) {
  if (!terminal_) return;
  std::fprintf(stdout, "\r\033[K%.*s", static_cast<int>(text.size()), text.data());
  std::fflush(stdout);
  shown_ = true;
}

void ProgressLine::Done() {
  if (!shown_) return;
  std::fprintf(stdout, "\r\033[K");
  std::fflush(stdout);
  shown_ = false;
}
