/*
 * Looks up a state's display name in one table of pairs, so a new state needs its own row there.
 */
#include "game/characters/AIState.h"

#include "engine/base/EnumTable.h"

namespace {

constexpr engine::EnumEntry<AIState> kEntries[] = {
    {AIState::Idle, "Idle"},   {AIState::Walk, "Walk"}, {AIState::Run, "Run"},       {AIState::Jump, "Jump"},
    {AIState::Climb, "Climb"}, {AIState::Sit, "Sit"},   {AIState::Attack, "Attack"}, {AIState::Dead, "Dead"},
};

}  // namespace

std::string AIStateName(AIState state) { return engine::EnumName<AIState>(kEntries, state); }
