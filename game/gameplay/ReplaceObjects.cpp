/*
 * Rebuilds a parent's direct children in place: each pass reads one old child's world pose,
 * destroys it and puts a fresh copy under the same parent.
 */
#include "game/gameplay/ReplaceObjects.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"

void ReplaceObjects::Describe(engine::FieldVisitor& v) { engine::Field(v, "replaceTarget", replaceTarget); }

void ReplaceObjects::Replace() {
  const engine::GameObject* target = replaceTarget.get();
  if (!target) return;
  // The children as they were before the first change.
  const std::vector<engine::Transform*> children = transform()->children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    // The pose is read first because the child is gone after DestroyImmediate.
    const engine::Vec3 position = children[i]->position();
    const engine::Quat rotation = children[i]->rotation();
    engine::Object::DestroyImmediate(children[i]->gameObject());
    engine::GameObject* copy = engine::Instantiate(target, position, rotation, transform());
    // A target named "Cube" with three children gives Cube_0, Cube_1 and Cube_2.
    copy->SetName(fmt::format("{0}_{1}", target->name(), i));
  }
}
