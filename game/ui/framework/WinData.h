#pragma once
// WinData: what the game knows of one window — identifier, template path, kind, and the class name
// the template's root object stands for. Copied by value.

#include <string>

#include "game/ui/framework/WinEnum.h"
#include "game/ui/framework/WinType.h"

namespace ORLEQ::UIFramework {

struct WinData {
  // Every field empty or zero: what a lookup of an unknown window gives.
  WinData() = default;
  // `name` is the path's last segment followed by "Panel" ("UI/Main" gives "MainPanel").
  WinData(WinEnum winEnum, std::string path, WinType type);

  // "Main: path => UI/Main, type => Normal".
  std::string ToString() const;

  // `enum` is a keyword here.
  WinEnum enum_ = static_cast<WinEnum>(0);
  std::string path;
  WinType type = static_cast<WinType>(0);
  std::string name;
};

}  // namespace ORLEQ::UIFramework
