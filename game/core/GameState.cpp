#include "game/core/GameState.h"

std::string GameStateName(GameState state) {
  switch (state) {
    case GameState::None: return "None";
    case GameState::Ready: return "Ready";
    case GameState::Playing: return "Playing";
    case GameState::Resume: return "Resume";
    case GameState::Pause: return "Pause";
    case GameState::Fail: return "Fail";
    case GameState::Complete: return "Complete";
  }
  return std::to_string(static_cast<std::int32_t>(state));
}
