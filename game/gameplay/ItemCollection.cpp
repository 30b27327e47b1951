/*
 * Builds a centred grid of copies and sways children along local x. Enabling collects the children
 * and places them once, and `autoAnim` then repeats the placement every frame from the global
 * time. Children added later join the sway only when the collection is next enabled.
 */
#include "game/gameplay/ItemCollection.h"

#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "game/core/UpdateExtend.h"
#include "game/gameplay/LevelItemBase.h"

void ItemCollection::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "chooseIndex", chooseIndex);
  engine::Field(v, "item", item);
  engine::Field(v, "size", size);
  engine::Field(v, "space", space);
  engine::Field(v, "sAnim", sAnim);
  engine::Field(v, "autoAnim", autoAnim);
  engine::Field(v, "radius", radius);
  engine::Field(v, "speed", speed);
  engine::Field(v, "angle", angle);
}

void ItemCollection::OnEnable() {
  if (!sAnim) return;
  items.clear();
  for (engine::Transform* child : transform()->children()) items.emplace_back(child);
  // The still pose equals the sway at time 1: the phase is `speed` times one second.
  Swing(speed);
  if (autoAnim) UpdateExtend::Regist(this);
}

void ItemCollection::OnDisable() {
  if (autoAnim) UpdateExtend::Remove(this);
}

// The phase comes from global time, so collections with equal settings move in step whenever they
// were enabled.
void ItemCollection::GameUpdate() { Swing(engine::Time::time() * speed); }

void ItemCollection::Swing(float phase) {
  for (std::size_t k = 0; k < items.size(); ++k) {
    engine::Transform* child = items[k].get();
    // A missing child still uses up its k, so the others keep their phase.
    if (!child) continue;
    engine::Vec3 local = child->localPosition();
    local.x = radius * std::sin(phase + angle * static_cast<float>(k));
    child->SetLocalPosition(local);
  }
}

void ItemCollection::CreateItems() {
  const LevelItemBase* source = item.get();
  if (!source) return;
  if (sAnim) {
    // The sway overwrites local x, which would fold several columns into one, so a single column
    // is forced.
    size.x = 1;
    space.x = 0.0f;
  }
  // Works on a copy, because destroying a child changes the list being walked.
  const std::vector<engine::Transform*> old = transform()->children();
  for (engine::Transform* child : old) engine::Object::DestroyImmediate(child->gameObject());
  for (int i = 0; i < size.x; ++i) {
    for (int j = 0; j < size.y; ++j) {
      engine::GameObject* copy = engine::Instantiate(source->gameObject(), transform());
      copy->SetName(source->gameObject()->name());
      // Subtracting half the total span centres the grid: 3 items spaced 2 apart stand at -2, 0
      // and 2.
      copy->transform()->SetLocalPosition(
          {space.x * static_cast<float>(i) - space.x * static_cast<float>(size.x - 1) / 2.0f, 0.0f,
           space.y * static_cast<float>(j) - space.y * static_cast<float>(size.y - 1) / 2.0f});
    }
  }
}
