/*
 * Builds the whole JSON text in memory, then writes it to a temporary file and renames that over
 * the target, so a failed write never touches the old record.
 */
#include "app/PartModelWriter.h"

#include <cstdio>
#include <fstream>

#include <fmt/format.h>

namespace fs = std::filesystem;

namespace {

// Shortest text that reads back as the same float.
void Numbers(std::string& out, std::initializer_list<float> values) {
  out += '[';
  bool first = true;
  for (float v : values) {
    if (!first) out += ", ";
    first = false;
    out += fmt::format("{}", v);
  }
  out += ']';
}

}  // namespace

bool WritePartModel(const fs::path& file, const std::vector<PixelPieceData>& levels, std::string& error) {
  std::string text = "{\"type\": \"PixelModel\", \"datas\": [";
  for (std::size_t l = 0; l < levels.size(); ++l) {
    const PixelPieceData& level = levels[l];
    // The separator goes before every entry but the first, since JSON allows no trailing comma.
    text += l == 0 ? "\n  {\"positions\": [" : ",\n  {\"positions\": [";
    for (std::size_t i = 0; i < level.positions.size(); ++i) {
      if (i > 0) text += ", ";
      Numbers(text, {level.positions[i].x, level.positions[i].y, level.positions[i].z});
    }
    text += "],\n   \"colors\": [";
    for (std::size_t i = 0; i < level.colors.size(); ++i) {
      if (i > 0) text += ", ";
      Numbers(text, {level.colors[i].r, level.colors[i].g, level.colors[i].b, level.colors[i].a});
    }
    text += "]}";
  }
  text += "\n]}\n";

  std::error_code ec;
  // The result isn't checked here: if the folder is still missing, opening the temporary file
  // fails and is reported below.
  fs::create_directories(file.parent_path(), ec);
  const fs::path temporary = file.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushed before the test, because a full disk may only show once the buffered text is written
    // out. The enclosing block then closes the file before the rename.
    out.flush();
    if (!out) {
      error = temporary.string() + ": cannot be written";
      fs::remove(temporary, ec);
      return false;
    }
  }
  fs::rename(temporary, file, ec);
  if (ec) {
    // The message is taken before remove, which overwrites ec.
    error = file.string() + ": cannot be replaced: " + ec.message();
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}
