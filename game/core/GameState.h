#pragma once
// GameState: the phase of the run, held by GameManager.

#include <cstdint>
#include <string>

enum class GameState : std::int32_t {
  None = 1000,
  Ready = 1001,
  Playing = 1002,
  // Declared; nothing switches to it.
  Resume = 1003,
  Pause = 1004,
  Fail = 1005,
  Complete = 1006,
};

// The enumerator's name, or the number for a value that is none of them.
std::string GameStateName(GameState state);
