#pragma once
// ContainerController: a carrier's containers, one per object type.

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "game/stacking/StackObjectType.h"

class ContainerObject;

class ContainerController : public engine::MonoBehaviour {
public:
  std::vector<engine::Ref<ContainerObject>> cinfos;

  // The container for `type`; none (with an error line) when there is none.
  ContainerObject* GetContainer(StackObjectType type) const;
  // Clears every container and forgets them all.
  void Clear();

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;

private:
  std::map<StackObjectType, engine::Ref<ContainerObject>> containerMap;
};
