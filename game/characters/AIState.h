#pragma once
// AIState: what a character is doing. Sit and Attack are declared for characters to come; Dead
// ends the locomotion loop and is entered only from outside.

#include <string>

enum class AIState { Idle = 0, Walk = 1, Run = 2, Jump = 3, Climb = 4, Sit = 5, Attack = 6, Dead = 7 };

std::string AIStateName(AIState state);
