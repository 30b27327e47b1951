#include "engine/core/ContentText.h"

#include <fstream>

#include "engine/base/JsonNesting.h"
#include "engine/core/PlainJsonParser.h"
#include "engine/log/Log.h"

namespace engine {

using nlohmann::json;

std::string PositionInText(const std::string& file, const std::string& text, std::size_t byte) {
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return file + ":" + std::to_string(line) + ":" + std::to_string(column);
}

json ParseJsonReporting(const std::string& text, const std::string& file) {
  if (const std::size_t deep = FindJsonNestingBeyond(text); deep != std::string::npos) {
    Log::Error(PositionInText(file, text, deep) + ": JSON nested deeper than " + std::to_string(kMaxJsonNesting) +
               " levels");
    return json(json::value_t::discarded);
  }
  // Content is nearly always well formed; the reference parser reads what the fast one leaves,
  // and reports the faults.
  if (json fast; PlainJsonParser::Parse(text, fast)) return fast;
  try {
    return json::parse(text);
  } catch (const json::parse_error& e) {
    // The parser reports the byte just past the fault; point at the fault itself.
    const std::size_t byte = e.byte > 0 ? e.byte - 1 : 0;
    std::string message = e.what();
    if (const auto p = message.find("syntax error"); p != std::string::npos) message = message.substr(p);
    Log::Error(PositionInText(file, text, byte) + ": malformed JSON: " + message);
    return json(json::value_t::discarded);
  } catch (const json::out_of_range& e) {
    // A number beyond the double range ("1e999"); the parser names the token but not its place.
    const std::string message = e.what();
    const std::size_t open = message.find('\''), close = message.rfind('\'');
    const std::string token = open < close ? message.substr(open + 1, close - open - 1) : std::string();
    const std::size_t byte = token.empty() ? std::string::npos : text.find(token);
    Log::Error((byte == std::string::npos ? file : PositionInText(file, text, byte)) +
               ": malformed JSON: " + message.substr(message.find(']') + 2));
    return json(json::value_t::discarded);
  }
}

bool ReadTextFile(const std::filesystem::path& file, std::string& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  out.clear();
  std::error_code ec;
  if (const auto size = std::filesystem::file_size(file, ec); !ec) out.reserve(static_cast<std::size_t>(size));
  char chunk[1 << 16];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) out.append(chunk, static_cast<std::size_t>(in.gcount()));
  return true;
}

}  // namespace engine
