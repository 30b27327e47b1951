/*
 * Resolves a font name and weight to the path of a file that exists, or to an empty string.
 * Extensions are tried in order, and for each one the resources folder comes before the system
 * fonts.
 */
#include "engine/gl/FontFiles.h"

#include <filesystem>

#include "engine/core/Resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
constexpr const char* kSystemFonts = "/usr/share/fonts/truetype/dejavu/";

// The error_code overload makes a path that cannot be examined count as missing instead of
// throwing.
std::string Existing(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error) ? file.string() : std::string();
}

}  // namespace

std::string DefaultFontFile(bool bold) {
  return Existing(fs::path(kSystemFonts) / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"));
}

std::string FindFontFile(const std::string& name, bool bold) {
  if (name.empty()) return DefaultFontFile(bold);
  for (const char* ext : {".ttf", ".otf"}) {
    if (bold) {
      // Bold files are tried first, but the regular file of the same extension still serves when
      // none exists.
      if (auto f = Existing(Resources::ResourcesFolder() / (name + "-Bold" + ext)); !f.empty()) return f;
      if (auto f = Existing(fs::path(kSystemFonts) / (name + "-Bold" + ext)); !f.empty()) return f;
    }
    if (auto f = Existing(Resources::ResourcesFolder() / (name + ext)); !f.empty()) return f;
    if (auto f = Existing(fs::path(kSystemFonts) / (name + ext)); !f.empty()) return f;
  }
  return {};
}

}  // namespace engine
