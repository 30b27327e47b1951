/*
 * Builds a window's record, deriving its name from the path, and formats it as text.
 */
#include "game/ui/framework/WinData.h"

#include <fmt/format.h>

namespace ORLEQ::UIFramework {

WinData::WinData(WinEnum winEnum, std::string path, WinType type) : enum_(winEnum), path(std::move(path)), type(type) {
  // `this->` is needed: plain `path` is the constructor's parameter, which has already been moved
  // from.
  const std::size_t slash = this->path.rfind('/');
  name = (slash == std::string::npos ? this->path : this->path.substr(slash + 1)) + "Panel";
}

std::string WinData::ToString() const {
  return fmt::format("{0}: path => {1}, type => {2}", WinEnumName(enum_), path, WinTypeName(type));
}

}  // namespace ORLEQ::UIFramework
