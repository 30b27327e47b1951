/*
 * Keeps colour and float overrides in one flat list, searched front to back by property id. Both
 * setters end in Put, which leaves at most one entry per id, so a colour and a float cannot stand
 * side by side under the same id: the later write wins. The overloads taking a name turn it into
 * an id first.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include <algorithm>

#include "engine/render/Shader.h"

namespace engine {

const MaterialPropertyBlock::Entry* MaterialPropertyBlock::Find(int id) const {
  for (const auto& e : entries_)
    if (e.id == id) return &e;
  return nullptr;
}

void MaterialPropertyBlock::Put(const Entry& entry) {
  const auto it = std::ranges::find(entries_, entry.id, &Entry::id);
  if (it != entries_.end()) *it = entry;
  else entries_.push_back(entry);
}

void MaterialPropertyBlock::SetColor(int id, Color value) { Put({id, value, 0.0f, true}); }

void MaterialPropertyBlock::SetColor(std::string_view name, Color value) {
  SetColor(Shader::PropertyToID(name), value);
}

void MaterialPropertyBlock::SetFloat(int id, float value) { Put({id, {}, value, false}); }

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
  SetFloat(Shader::PropertyToID(name), value);
}

// The kind has to match as well as the id: after SetFloat(7, 2.0f), HasProperty(7) is true but
// GetColor(7) gives the fallback.
Color MaterialPropertyBlock::GetColor(int id, Color fallback) const {
  const Entry* e = Find(id);
  return e && e->isColor ? e->color : fallback;
}

float MaterialPropertyBlock::GetFloat(int id, float fallback) const {
  const Entry* e = Find(id);
  return e && !e->isColor ? e->value : fallback;
}

bool MaterialPropertyBlock::HasProperty(int id) const { return Find(id) != nullptr; }

}  // namespace engine
