#include "game/core/UpdateManager.h"

#include <algorithm>

#include "engine/core/EngineModule.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/CoroutineManager.h"

// Steps the live dispatcher at the engine's fixed points. A module, rather than the dispatcher's
// own behaviour ticks, so that each mode runs after every behaviour's pass of that phase whatever
// the order the objects were made in.
class UpdateManager::EngineHook final : public engine::EngineModule {
public:
  // The runtime is shutting down: tasks go with it, their frames destroyed.
  ~EngineHook() override { ORLEQ::Coroutine::CoroutineManager::Instance().StopAll(); }

  void FixedStep(float /*step*/) override {
    if (UpdateManager* m = Live())
      engine::World::Guard("FixedUpdate", m, [m] { m->Tick(UpdateMode::FixedUpdate); });
  }

  void AfterUpdate(float /*deltaTime*/) override {
    if (UpdateManager* m = Live())
      engine::World::Guard("Update", m, [m] {
        ORLEQ::Coroutine::CoroutineManager::Instance().UpdateCoroutine();
        m->Tick(UpdateMode::Update);
      });
  }

  void AfterLateUpdate() override {
    if (UpdateManager* m = Live())
      engine::World::Guard("LateUpdate", m, [m] { m->Tick(UpdateMode::LateUpdate); });
  }

private:
  static UpdateManager* Live() {
    UpdateManager* m = instance.get();
    return m && m->isActiveAndEnabled() ? m : nullptr;
  }
};

namespace {

// The interval entry of `update` in `list`, or its end.
std::vector<SpaceUpdateInfo>::iterator FindSpaced(std::vector<SpaceUpdateInfo>& list, IUpdate* update) {
  const UpdateTarget target(update);
  return std::find_if(list.begin(), list.end(), [&](const SpaceUpdateInfo& info) { return info.iupdate == target; });
}

}  // namespace

void UpdateManager::Awake() {
  MonoSingleton::Awake();
  for (const UpdateMode mode : {UpdateMode::Update, UpdateMode::FixedUpdate, UpdateMode::LateUpdate}) {
    updateLists.try_emplace(mode);
    spaceUpdateMap.try_emplace(mode);
  }
  if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->Module<EngineHook>();
}

const UpdateManager::UpdateMap& UpdateManager::inspectorMap() const {
  if (!mirrored) {
    // From now on every change is mirrored here too, so the map a caller holds stays current.
    for (const auto& [mode, list] : updateLists) updateMap[mode] = list.Entries();
    mirrored = true;
  }
  return updateMap;
}

void UpdateManager::Regist(IUpdate* update, UpdateMode mode) {
  if (!update) return;
  const UpdateTarget target(update);
  if (updateLists[mode].Add(target) && mirrored) updateMap[mode].push_back(target);
}

void UpdateManager::Regist(IUpdate* update, float interval, UpdateMode mode) {
  if (!update) return;
  std::vector<SpaceUpdateInfo>& list = spaceUpdateMap[mode];
  if (FindSpaced(list, update) == list.end()) list.emplace_back(update, interval, engine::Time::time());
}

void UpdateManager::Remove(IUpdate* update, UpdateMode mode) {
  const UpdateTarget target(update);
  if (!updateLists[mode].Remove(target) || !mirrored) return;
  std::vector<UpdateTarget>& entries = updateMap[mode];
  entries.erase(std::find(entries.begin(), entries.end(), target));
}

void UpdateManager::RemoveSpaceUpdate(IUpdate* update, UpdateMode mode) {
  std::vector<SpaceUpdateInfo>& list = spaceUpdateMap[mode];
  const auto it = FindSpaced(list, update);
  if (it != list.end()) list.erase(it);
}

void UpdateManager::Tick(UpdateMode mode) {
  // Entries may come and go during a call: the list walks by position as they do.
  updateLists[mode].Walk([](IUpdate* update) { update->GameUpdate(); });

  std::vector<SpaceUpdateInfo>& spaced = spaceUpdateMap[mode];
  for (std::size_t i = 0; i < spaced.size(); ++i) {
    const UpdateTarget target = spaced[i].iupdate;
    IUpdate* update = target.get();
    if (!update || !(engine::Time::time() - spaced[i].lastUpdateTime > spaced[i].interval)) continue;
    update->GameUpdate();
    // The call may have removed earlier entries (moving this one down) or this one itself.
    for (std::size_t j = std::min(i + 1, spaced.size()); j-- > 0;) {
      if (spaced[j].iupdate == target) {
        spaced[j].lastUpdateTime = engine::Time::time();
        break;
      }
    }
  }
}
