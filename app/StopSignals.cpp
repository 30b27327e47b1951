/*
 * One process-wide flag carries the signal from the handler to Caught.
 */
#include "app/StopSignals.h"

namespace {

volatile std::sig_atomic_t caught = 0;

extern "C" void Note(int signal) { caught = signal; }

}  // namespace

StopSignals::StopSignals() {
  // Cleared before any handler is installed, so a signal arriving mid-loop is kept.
  caught = 0;
  for (int i = 0; i < 3; ++i) {
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    sigaction(kSignals[i], &action, &previous_[i]);
  }
}

StopSignals::~StopSignals() {
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &previous_[i], nullptr);
}

int StopSignals::Caught() { return caught; }
