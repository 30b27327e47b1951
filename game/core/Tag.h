#pragma once
// Tag: the object tags the game looks objects up by.

#include <string_view>

class Tag {
public:
  static constexpr std::string_view MainCamera = "MainCamera";
  static constexpr std::string_view Player = "Player";
};
