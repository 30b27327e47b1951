#pragma once
// WinEnum: the identifiers of the game's windows.

#include <cstdint>
#include <string>
#include <string_view>

namespace ORLEQ::UIFramework {

enum class WinEnum : std::int32_t {
  None = 100,
  Main = 101,
  Pause = 102,
  Setting = 103,
  Bezier = 104,
  Upgrade = 105,
  Guide = 106,
  Special = 107,
  Fail = 108,
  Complete = 109,
  PixelUpgrade = 110,
};

// The enumerator's name, or the number for a value that is none of them.
std::string WinEnumName(WinEnum value);
// The label attached to the value ("" for a value that is none of them).
std::string_view WinEnumRemark(WinEnum value);

}  // namespace ORLEQ::UIFramework
