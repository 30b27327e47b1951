#include "engine/services/JsonLinesFile.h"

#include <filesystem>
#include <fstream>

#include "engine/log/Log.h"

namespace engine {

void JsonLinesFile::Append(const nlohmann::ordered_json& line) {
  std::string text = line.dump();
  if (!file_.empty()) {
    // A fresh install has no data folder yet.
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    if (out) out << text << '\n';
    if (!out && !warned_) {
      // One warning per run: a full disk should not flood the log with one line per event.
      warned_ = true;
      Log::Warning(file_.string() + " cannot be written; service records are kept in memory only");
    }
  }
  lines_.push_back(std::move(text));
}

}  // namespace engine
