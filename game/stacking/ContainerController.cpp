/*
 * Builds a map from object type to container in Awake and answers lookups from it. Lookups
 * therefore work only after Awake and until Clear.
 */
#include "game/stacking/ContainerController.h"

#include <fmt/format.h>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/core/Extend.h"
#include "game/stacking/ContainerObject.h"

void ContainerController::Awake() {
  for (const auto& info : cinfos) {
    if (!info) continue;
    // try_emplace leaves an existing entry alone, so the first container listed for a type wins.
    if (!containerMap.try_emplace(info->stackObjectType, info).second)
      Extend::Error(fmt::format("ContainerController {0}: a second container for {1} ({2}) is ignored",
                                gameObject()->name(), StackObjectTypeName(info->stackObjectType),
                                info->gameObject()->name()));
  }
}

ContainerObject* ContainerController::GetContainer(StackObjectType type) const {
  const auto found = containerMap.find(type);
  // An entry whose reference has become empty counts as missing too.
  if (found == containerMap.end() || !found->second) {
    Extend::Error(fmt::format("容器控制器内类型{0}不存在", StackObjectTypeName(type)));
    return nullptr;
  }
  return found->second.get();
}

void ContainerController::Clear() {
  for (auto& [type, container] : containerMap)
    if (ContainerObject* c = container.get()) c->Clear();
  // The map is filled only in Awake, so after this GetContainer reports an error for every type,
  // although cinfos still lists the containers.
  containerMap.clear();
}

void ContainerController::Describe(engine::FieldVisitor& v) { engine::Field(v, "cinfos", cinfos); }
