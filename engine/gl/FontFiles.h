#pragma once
// FontFiles: where a text's font comes from. A font name is looked up as a resource
// ("Fonts/Title" -> content/Resources/Fonts/Title.ttf or .otf), then among the packaged system
// fonts (DejaVu, from fonts-dejavu-core) by file name; "" is the default, DejaVu Sans.

#include <string>

namespace engine {

// The file of the default font (its bold face when asked); "" when it is not installed.
std::string DefaultFontFile(bool bold);
// The file for a font name, or "" when no such font is found.
std::string FindFontFile(const std::string& name, bool bold);

}  // namespace engine
