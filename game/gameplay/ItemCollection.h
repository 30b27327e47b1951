#pragma once
// ItemCollection: a row or grid of copies of one level item. With `sAnim` its children sway from
// side to side, each `angle` radians of phase behind the one before; only `autoAnim` keeps them
// swaying every frame (otherwise they are placed once when the collection is enabled).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "game/core/IUpdate.h"
#include "game/pixels/Vector2Int.h"

class LevelItemBase;

class ItemCollection : public engine::MonoBehaviour, public IUpdate {
public:
  // Authoring only: no run-time code reads it.
  int chooseIndex = 0;
  engine::Ref<LevelItemBase> item;
  // Items along local x × along local z.
  Vector2Int size;
  // Spacing along local x and along local z.
  engine::Vec2 space{0.0f};
  bool sAnim = false;
  bool autoAnim = false;
  float radius = 3.0f;
  // Radians per second.
  float speed = 1.0f;
  std::vector<engine::Ref<engine::Transform>> items;
  // Phase step between consecutive children, radians.
  float angle = 0.0f;

  void GameUpdate() override;
  // Authoring: rebuilds the children as size.x × size.y copies of `item`, centred on the collection.
  void CreateItems();

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  // Local x of child k at swing phase `phase`; y and z kept.
  void Swing(float phase);
};
