#pragma once
// Reading PNG and JPEG images (stb) into textures, row 0 at the bottom.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Assets.h"

namespace engine {

// The image in `file`; nullptr with `error` set ("<file>: not a readable image: <reason>") when
// it is missing or its header is not an image's. Logs nothing itself. The pixels are decoded on
// their first use; a fault found then is one error line of the same form (see Texture2D).
std::unique_ptr<Texture2D> ReadImageFile(const std::filesystem::path& file, std::string& error);
// The same for an image held in memory (an embedded texture); `what` names it in the error.
std::unique_ptr<Texture2D> ReadImageMemory(const unsigned char* data, std::size_t size, const std::string& what,
                                           std::string& error);

}  // namespace engine
