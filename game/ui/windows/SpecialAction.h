#pragma once
// SpecialAction: the developer actions, reachable from the developer window and from keys.

#include <cstdint>
#include <string>

enum class SpecialAction : std::int32_t {
  None = 0,
  GetMoney = 1,
  GetPixel = 2,
  NextLevel = 3,
  LastLevel = 4,
};

// The member's name ("GetMoney"), or the number for a value that is none of them.
std::string SpecialActionName(SpecialAction action);
