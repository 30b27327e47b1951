#pragma once
// Argv: an argv for the command-line entry points, program name first.

#include <string>
#include <vector>

namespace app_test {

class Argv {
public:
  explicit Argv(const std::vector<std::string>& args, std::string program = "pixelway") : strings_{std::move(program)} {
    strings_.insert(strings_.end(), args.begin(), args.end());
    for (std::string& s : strings_) pointers_.push_back(s.data());
    pointers_.push_back(nullptr);
  }
  int argc() const { return static_cast<int>(strings_.size()); }
  char** argv() { return pointers_.data(); }

private:
  std::vector<std::string> strings_;
  std::vector<char*> pointers_;
};

}  // namespace app_test
