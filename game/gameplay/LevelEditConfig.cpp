/*
 * Offers the placeable items by number and by name. Slot 0 is kept for "None", so name j belongs
 * to items[j - 1], a shift that GetItem undoes. TryConvert searches the stored names, so
 * GetItemList must run before it, and again after `items` changes.
 */
#include "game/gameplay/LevelEditConfig.h"

#include "engine/core/FieldVisitor.h"
#include "game/core/ReadOnly.h"
#include "game/gameplay/LevelItemBase.h"

void LevelEditConfig::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "road", road, CNNameAttribute("路面"));
  engine::Field(v, "items", items, CNNameAttribute("场景物品"));
  engine::Field(v, "RoadWidth", RoadWidth);
}

std::vector<std::string> LevelEditConfig::GetItemList() {
  itemNames.clear();
  itemNames.emplace_back("None");
  // A missing item still adds an empty name, which keeps the later names at their indices.
  for (const auto& item : items) itemNames.push_back(item ? item->gameObject()->name() : std::string());
  return itemNames;
}

LevelItemBase* LevelEditConfig::GetItem(int index) const {
  if (index < 1 || index > static_cast<int>(items.size())) return nullptr;
  return items[index - 1].get();
}

// Objects without a match leave no gap, and an object whose name occurs twice yields both
// templates, so results do not line up with `origins`.
std::vector<LevelItemBase*> LevelEditConfig::TryConvert(const std::vector<const engine::GameObject*>& origins) const {
  std::vector<LevelItemBase*> result;
  for (const engine::GameObject* origin : origins) {
    if (!origin) continue;
    // Index 0 is the "None" entry, which stands for no template: an object named "None" maps to
    // nothing.
    for (std::size_t j = 1; j < itemNames.size(); ++j)
      if (itemNames[j] == origin->name())
        if (LevelItemBase* item = GetItem(static_cast<int>(j))) result.push_back(item);
  }
  return result;
}
