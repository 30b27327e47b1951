#pragma once
// The text side of content files: reading them whole, parsing their JSON with one error line that
// names the file and the position of a fault, and turning byte offsets into "file:line:column".

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// "file:line:column" for a byte offset into `text`.
std::string PositionInText(const std::string& file, const std::string& text, std::size_t byte);
// Parses JSON text; on failure logs one error line with the file and the position and returns
// a discarded value. Text nested deeper than kMaxJsonNesting levels is refused the same way.
nlohmann::json ParseJsonReporting(const std::string& text, const std::string& file);
// Reads a whole file; false when it cannot be read.
bool ReadTextFile(const std::filesystem::path& file, std::string& out);

}  // namespace engine
