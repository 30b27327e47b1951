#pragma once
// StackObjectManager: the pool front of the stackable objects, one template per object type.

#include <map>
#include <vector>

#include "engine/math/Math.h"
#include "game/core/MonoSingleton.h"
#include "game/stacking/CollectableObjectBase.h"
#include "game/stacking/StackObjectType.h"

class StackObjectManager : public ORLEQ::Manager::MonoSingleton<StackObjectManager> {
public:
  std::vector<engine::Ref<CollectableObjectBase>> collectableObjectBases;

  // A pooled copy of the type's template; none (with an error line) for a type without one, or
  // when its pool is full.
  CollectableObjectBase* GetCollectableObject(StackObjectType type);
  CollectableObjectBase* GetCollectableObject(StackObjectType type, engine::Vec3 position, engine::Quat rotation);
  void RecycleCollectableObject(CollectableObjectBase* collectableObjectBase);

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;

private:
  std::map<StackObjectType, engine::Ref<CollectableObjectBase>> collectableObjectMap;
};
