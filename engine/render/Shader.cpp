/*
 * Hands out property ids in order of first request, from a table built on first use: the first
 * name gets 1, the next 2.
 */
#include "engine/render/Shader.h"

#include <map>
#include <vector>

namespace engine {
namespace {

struct PropertyTable {
  std::map<std::string, int, std::less<>> ids;
  std::vector<std::string> names{""};  // id 0 is no property
};

PropertyTable& Table() {
  static PropertyTable table;
  return table;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
  PropertyTable& t = Table();
  // The transparent comparator lets a string_view be looked up without building a string.
  if (const auto it = t.ids.find(name); it != t.ids.end()) return it->second;
  // The id is the name's index in names, so both containers must grow together.
  const int id = static_cast<int>(t.names.size());
  t.names.emplace_back(name);
  t.ids.emplace(std::string(name), id);
  return id;
}

const std::string& Shader::PropertyName(int id) {
  const PropertyTable& t = Table();
  return id > 0 && id < static_cast<int>(t.names.size()) ? t.names[static_cast<std::size_t>(id)] : t.names[0];
}

}  // namespace engine
