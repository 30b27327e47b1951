/*
 * Moves a record between its described fields and a JSON file. Reading passes through Load, which
 * yields a parsed object or an error line, and then Fill, which visits the record's fields; Save
 * goes the other way through JsonFieldWriter. Fill runs only after Load succeeds, so a failed load
 * leaves the target's fields as they were.
 */
#include "game/core/JsonHelp.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include <fmt/format.h>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFieldReader.h"
#include "engine/core/ContentText.h"
#include "game/core/Extend.h"
#include "game/core/JsonFieldWriter.h"

namespace {

// "name (Type)" for a component, as objects describe themselves in log lines.
std::string TextForm(const IJson& target) {
  // IJson is unrelated to the engine classes, so these casts go sideways through the complete
  // object and give null when it has no such base.
  if (const auto* component = dynamic_cast<const engine::Component*>(&target))
    return component->name() + " (" + std::string(engine::RegisteredName(*component)) + ")";
  if (const auto* object = dynamic_cast<const engine::Object*>(&target))
    return std::string(engine::RegisteredName(*object));
  return "IJson";
}

}  // namespace

bool JsonHelp::Load(const std::string& path, engine::Color missingColor, nlohmann::json& node) {
  std::error_code error;
  std::string text;
  if (!std::filesystem::is_regular_file(path, error) || !engine::ReadTextFile(path, text)) {
    Extend::Error(Extend::Colorful("Json " + path + " not found", missingColor));
    return false;
  }
  node = engine::ParseJsonReporting(text, path);
  if (node.is_discarded()) return false;
  if (!node.is_object()) {
    Extend::Error(path + ": expected one JSON object");
    return false;
  }
  return true;
}

void JsonHelp::Fill(const nlohmann::json& node, const std::string& path, const engine::StructView& record) {
  std::vector<engine::PendingRef> unresolved;  // a record file has no hierarchy to point into
  engine::JsonFieldReader reader(node, path, "", unresolved);
  reader.Read(record);
}

void JsonHelp::Save(IJson& target) {
  const std::string path = target.Path();
  // The text is complete before the file is truncated. Invalid UTF-8 becomes a replacement
  // character, where the default handler would throw.
  const std::string text =
      JsonFieldWriter::Write(target.Data()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes the buffer, so the check below also catches late write errors.
  out.close();
  if (!out) {
    Extend::ErrorLine("Json " + path + " could not be written");
    return;
  }
  Extend::Log(Extend::Colorful(fmt::format("Json: {0} save", TextForm(target)), engine::Color::cyan));
}

void JsonHelp::ReadOverWrite(IJson& target) {
  nlohmann::json node;
  if (!Load(target.Path(), engine::Color::magenta, node)) return;
  Fill(node, target.Path(), target.Data());
}
