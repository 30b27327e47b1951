#pragma once
// The paths the program and its tools are given into the content: the content folder itself, and
// resource paths, which name files under its Resources/.

#include <filesystem>
#include <string>

// Nothing empty, nothing absolute, nothing that climbs out.
bool IsResourcePath(const std::string& path);

// Why `dir` is no content folder (missing, or without its build list), or empty.
std::string ContentFolderFault(const std::filesystem::path& dir);
