#pragma once
// JsonLinesFile: an append-only file of one JSON object per line, the form the service stand-ins
// leave for a data pipeline to ship. Every line is also kept in memory, in order, so that callers
// (and tests) can read what was written. A file that cannot be written costs one warning line;
// the lines are still kept in memory and the program goes on.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class JsonLinesFile {
public:
  explicit JsonLinesFile(std::filesystem::path file) : file_(std::move(file)) {}

  // Appends one line; an empty path keeps it in memory only.
  void Append(const nlohmann::ordered_json& line);
  // Every line appended in this run, oldest first.
  const std::vector<std::string>& lines() const { return lines_; }

private:
  std::filesystem::path file_;
  std::vector<std::string> lines_;
  bool warned_ = false;
};

}  // namespace engine
