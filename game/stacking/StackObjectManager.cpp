/*
 * Indexes the scene's templates by object type in Awake() and serves copies of them from the
 * shared object pool. Requests look the type up in that map, so none can succeed before Awake()
 * has run.
 */
#include "game/stacking/StackObjectManager.h"

#include <fmt/format.h>

#include "engine/core/FieldVisitor.h"
#include "game/core/Extend.h"
#include "game/resources/ObjectPool.h"

void StackObjectManager::Awake() {
  MonoSingleton::Awake();
  for (const auto& prefab : collectableObjectBases) {
    // Empty list entries are skipped because the key is read from the template itself.
    if (!prefab) continue;
    // try_emplace leaves an existing entry alone and returns false, so the first template listed
    // for a type wins.
    if (!collectableObjectMap.try_emplace(prefab->stackObjectType, prefab).second)
      Extend::Error(fmt::format("StackObjectManager: a second template for {0} ({1}) is ignored",
                                StackObjectTypeName(prefab->stackObjectType), prefab->gameObject()->name()));
  }
}

CollectableObjectBase* StackObjectManager::GetCollectableObject(StackObjectType type) {
  const auto found = collectableObjectMap.find(type);
  // A known type can still hold an empty reference, so both cases count as having no template.
  if (found == collectableObjectMap.end() || !found->second) {
    Extend::Error(fmt::format("StackObjectManager: no template for {0}", StackObjectTypeName(type)));
    return nullptr;
  }
  return ORLEQ::Manager::ObjectPool::Instance().Instantiate(found->second.get());
}

CollectableObjectBase* StackObjectManager::GetCollectableObject(StackObjectType type, engine::Vec3 position,
                                                                engine::Quat rotation) {
  CollectableObjectBase* obj = GetCollectableObject(type);
  // A failed request passes through as null, and callers must check for it.
  if (obj) obj->transform()->SetPositionAndRotation(position, rotation);
  return obj;
}

void StackObjectManager::RecycleCollectableObject(CollectableObjectBase* collectableObjectBase) {
  ORLEQ::Manager::ObjectPool::Instance().Destory(collectableObjectBase);
}

void StackObjectManager::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "collectableObjectBases", collectableObjectBases);
}
