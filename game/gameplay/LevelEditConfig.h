#pragma once
// LevelEditConfig: the record the level-authoring tools read ("Rule/LevelEditConfig"): the road
// piece, the placeable items and the road's measures. Play never reads it.

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class LevelItemBase;

class LevelEditConfig : public engine::ScriptableObject {
public:
  static constexpr const char* DefaultPath = "Rule/LevelEditConfig";

  // "None", then the names of `items` (rebuilt by GetItemList).
  std::vector<std::string> itemNames;
  engine::Ref<engine::GameObject> road;
  std::vector<engine::Ref<LevelItemBase>> items;
  float RoadWidth = 5.6f;

  float RoadOffset() const { return 54.6f; }

  std::vector<std::string> GetItemList();
  // items[index − 1]; index 0 ("None") and indices beyond the list give none.
  LevelItemBase* GetItem(int index) const;
  // The templates of scene objects, matched by name against GetItemList()'s names.
  std::vector<LevelItemBase*> TryConvert(const std::vector<const engine::GameObject*>& origins) const;

  void Describe(engine::FieldVisitor& visitor) override;
};
