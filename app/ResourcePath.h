#pragma once
// The rule for a resource path the tools are given to write: it names a file under Resources/.

#include <string>

// Nothing empty, nothing absolute, nothing that climbs out.
bool IsResourcePath(const std::string& path);
