#pragma once
// ContainerAutoGenerate: fills a container with a new object at its own position every `interval`
// seconds of engine time, while enabled and while the container has room.

#include "engine/core/Component.h"
#include "game/core/IUpdate.h"

class ContainerObject;

class ContainerAutoGenerate : public engine::MonoBehaviour, public IUpdate {
public:
  engine::Ref<ContainerObject> container;
  float interval = 0.0f;

  // Whether the generator is switched on; switching enables or disables the component.
  bool Update() const { return update; }
  void SetUpdate(bool on);

  void GameUpdate() override;
  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  float lastUpdateTime = 0.0f;
  bool update = true;
};
