#pragma once
// MaterialPropertyBlock: colour and float values that a renderer draws with on top of its shared
// material, so objects can differ in colour without material copies. A renderer keeps its own copy
// of a block given to it (Renderer::SetPropertyBlock).

#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class MaterialPropertyBlock {
public:
  struct Entry {
    int id;
    Color color;
    float value;
    bool isColor;
  };

  void SetColor(int id, Color value);
  void SetColor(std::string_view name, Color value);
  void SetFloat(int id, float value);
  void SetFloat(std::string_view name, float value);
  // The block's value, or `fallback` when it has none for that id.
  Color GetColor(int id, Color fallback = {}) const;
  float GetFloat(int id, float fallback = 0.0f) const;
  bool HasProperty(int id) const;
  bool isEmpty() const { return entries_.empty(); }
  void Clear() { entries_.clear(); }
  const std::vector<Entry>& entries() const { return entries_; }

private:
  const Entry* Find(int id) const;
  // Replaces the entry of the same id, or adds it.
  void Put(const Entry& entry);
  std::vector<Entry> entries_;
};

}  // namespace engine
