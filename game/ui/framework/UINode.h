#pragma once
// UINode: one named object of a window template and its path below the template's root, as the
// naming rules (UIRule) see it.

#include <string>
#include <utility>

struct UINode {
  UINode(std::string name, std::string path) : name(std::move(name)), path(std::move(path)) {}

  std::string name;
  std::string path;
};
