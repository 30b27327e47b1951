#pragma once
// PartModelWriter: writes a part-model record (the form PieceTag reads) safely: to a temporary
// file next to it, renamed over the old one only once it is complete.

#include <filesystem>
#include <string>
#include <vector>

#include "game/pixels/PixelPieceData.h"

// False with `error` set when the file cannot be written; the old record is then left as it was.
bool WritePartModel(const std::filesystem::path& file, const std::vector<PixelPieceData>& levels, std::string& error);
