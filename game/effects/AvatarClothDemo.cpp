/*
 * Collects the parts that are set, has AvatarCloth combine them and then hides the originals,
 * which would otherwise be drawn a second time. Without an AvatarCloth on the object nothing
 * happens and the parts stay visible.
 */
#include "game/effects/AvatarClothDemo.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/effects/AvatarCloth.h"

void AvatarClothDemo::Start() {
  auto* cloth = GetComponent<AvatarCloth>();
  if (!cloth) return;
  std::vector<engine::SkinnedMeshRenderer*> list;
  for (const auto& part : parts)
    if (part) list.push_back(part.get());
  cloth->CombineSceneObject(skeleton.get(), list, combine);
  // The parts are shown by the skeleton's renderer from now on.
  for (engine::SkinnedMeshRenderer* part : list) part->gameObject()->SetActive(false);
}

void AvatarClothDemo::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "skeleton", skeleton);
  engine::Field(v, "parts", parts);
  engine::Field(v, "combine", combine);
}
