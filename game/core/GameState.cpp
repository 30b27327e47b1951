/*
 * Turns a GameState into text through one table; a new enumerator needs a row here to be printed
 * by its name.
 */
#include "game/core/GameState.h"

#include "engine/base/EnumTable.h"

namespace {

constexpr engine::EnumEntry<GameState> kEntries[] = {
    {GameState::None, "None"},         {GameState::Ready, "Ready"}, {GameState::Playing, "Playing"},
    {GameState::Resume, "Resume"},     {GameState::Pause, "Pause"}, {GameState::Fail, "Fail"},
    {GameState::Complete, "Complete"},
};

}  // namespace

std::string GameStateName(GameState state) { return engine::EnumName<GameState>(kEntries, state); }
