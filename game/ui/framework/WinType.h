#pragma once
// WinType: the kinds of window. Carried in every window record and shown in its text form; nothing
// behaves differently by kind.

#include <cstdint>
#include <string>
#include <string_view>

namespace ORLEQ::UIFramework {

enum class WinType : std::int32_t {
  None = 200,
  Normal = 201,
  Interlude = 202,
  Notify = 203,
};

// The enumerator's name, or the number for a value that is none of them.
std::string WinTypeName(WinType value);
// The label attached to the value ("" for a value that is none of them).
std::string_view WinTypeRemark(WinType value);

}  // namespace ORLEQ::UIFramework
