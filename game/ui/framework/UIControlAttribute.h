#pragma once
// UIControlAttribute: the declaration of one control field of a window — where its object lies
// below the window's root object ("A/B", "" for the root itself) and whether the screen adaptation
// moves it.

#include <string>
#include <utility>

class UIControlAttribute {
public:
  explicit UIControlAttribute(std::string path, bool matchable = false)
      : path_(std::move(path)), matchable_(matchable) {}

  const std::string& Path() const { return path_; }
  bool Matchable() const { return matchable_; }

private:
  std::string path_;
  bool matchable_;
};
