#include "app/ResourcePath.h"

#include <filesystem>

bool IsResourcePath(const std::string& path) {
  const std::filesystem::path p(path);
  if (path.empty() || p.is_absolute()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}
