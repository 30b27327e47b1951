/*
 * Judges resource paths by their text alone, and content folders by looking on disk.
 */
#include "app/ResourcePath.h"

#include <filesystem>

bool IsResourcePath(const std::string& path) {
  const std::filesystem::path p(path);
  if (path.empty() || p.is_absolute()) return false;
  // Whole components are compared, so a..b/c passes while a/../b is refused, though it stays
  // inside.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

std::string ContentFolderFault(const std::filesystem::path& dir) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return "no content folder at " + dir.string();
  if (!std::filesystem::is_regular_file(dir / "Scenes" / "BuildList.json", ec))
    return dir.string() + " is not a content folder (it has no Scenes/BuildList.json)";
  return {};
}
