#pragma once
// StopSignals: while one lives, SIGTERM, SIGINT and SIGHUP only note that the run is to stop, so
// the frame under way ends, the progress is saved and the summary written before the program
// exits (with 128 + the signal, as a shell reports a process the signal ended).

#include <csignal>

class StopSignals {
public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The signal caught since this was made, or 0.
  static int Caught();

private:
  static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
  struct sigaction previous_[3];
};
