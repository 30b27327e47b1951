#pragma once
// CrackControl: one crack line. `Open` lays pooled segments end to end along the control's forward
// and opens their blend shapes one after another, so the tear runs forward; main lines branch into
// side cracks (further controls that do not branch) at random corners. `Close` closes everything in
// about a second and returns the segments and side cracks to the pool. The tasks belong to the
// control and stop when its object is deactivated.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/Coroutine.h"
#include "game/core/Routine.h"
#include "game/resources/IPool.h"

class Crack;

class CrackControl : public engine::MonoBehaviour, public IPool {
public:
  engine::Ref<Crack> crackPrefab;
  float openValue = 0.0f;
  float speed = 1.0f;
  float range = 0.0f;

  void Open(bool isSlideCrack);
  void Close();
  void Wake() override {}
  void Recycle() override;

  const std::vector<engine::Ref<Crack>>& Cracks() const { return cracks; }
  const std::vector<engine::Ref<CrackControl>>& CrackControls() const { return crackControls; }
  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void OnDisable() override;

private:
  static constexpr std::string_view crackPath = "Prefab/CrackControl";

  static ORLEQ::Coroutine::Routine CrackOpen(engine::Ref<CrackControl> self, bool isSlideCrack);
  static ORLEQ::Coroutine::Routine CrackClose(engine::Ref<CrackControl> self);
  void LaySegments();
  void TrySideCrack(std::size_t i, int j);
  void StartTask(ORLEQ::Coroutine::Routine task);
  void ReturnAll();

  std::vector<engine::Ref<Crack>> cracks;
  std::vector<engine::Ref<CrackControl>> crackControls;
  std::vector<std::shared_ptr<ORLEQ::Coroutine::Coroutine>> tasks;
};
