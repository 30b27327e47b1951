#pragma once
// JsonHelp: reads and writes records as UTF-8 JSON files, one JSON object whose members are the
// record's described fields under their names.
//
// A missing file is an error line naming it; a malformed file is an error line naming the file and
// the position of the fault, and the operation does nothing.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FieldVisitor.h"
#include "game/core/IJson.h"

class JsonHelp {
public:
  // A new T filled from the file at target.Path(); empty when the file is missing or malformed.
  template <class T> static std::optional<T> Read(const IJson& target) {
    nlohmann::json node;
    if (!Load(target.Path(), engine::Color::cyan, node)) return std::nullopt;
    T record{};
    Fill(node, target.Path(), RecordView(record));
    return record;
  }
  // Writes target.Data() to target.Path(), replacing the old content.
  static void Save(IJson& target);
  // Overwrites the fields of target.Data() that the file holds; the others keep their values.
  static void ReadOverWrite(IJson& target);

private:
  // Reads and parses the file into an object; false, with an error line, when that fails.
  // `missingColor` colours the "not found" line.
  static bool Load(const std::string& path, engine::Color missingColor, nlohmann::json& node);
  static void Fill(const nlohmann::json& node, const std::string& path, const engine::StructView& record);
};
