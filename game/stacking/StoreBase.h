#pragma once
// StoreBase: a trigger zone that, while a carrier on one of `mask`'s layers stands in it, moves
// objects between the carrier's container and its own every `interval` seconds, `preCount` at a
// time. Both are fixed when the carrier enters, from the size of the stack being emptied, so a
// larger stack empties faster.

#include <vector>

#include "engine/core/Component.h"
#include "game/core/IUpdate.h"

class ContainerObject;

class StoreBase : public engine::MonoBehaviour, public IUpdate {
public:
  int mask = 0;
  engine::Ref<ContainerObject> selfContainer;

  void GameUpdate() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void Describe(engine::FieldVisitor& visitor) override;

  float Interval() const { return interval; }
  int PreCount() const { return preCount; }
  ContainerObject* TarContainer() const { return tarContainer.get(); }

protected:
  void Awake() override;
  void OnDisable() override;

  virtual void Store() = 0;
  virtual void CalculateValue(float& outInterval, int& outPreCount) = 0;
  // The shared rule: one transfer every min(1 / room, 0.1) s moving enough for one frame, at least 1.
  static void ValuesFor(int room, float& outInterval, int& outPreCount);
  // Moves up to `preCount` objects; an object the target refuses stays in the source.
  void Transfer(ContainerObject* from, ContainerObject* to);

  float interval = 0.1f;
  int preCount = 1;
  engine::Ref<ContainerObject> tarContainer;

private:
  bool Listed(const engine::Collider* other) const;

  std::vector<int> layerValues;
  float lastUpdateTime = 0.0f;
};
