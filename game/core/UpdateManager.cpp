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
    if (UpdateManager* m = Live()) engine::World::Guard("FixedUpdate", m, [m] { m->Tick(UpdateMode::FixedUpdate); });
  }

  void AfterUpdate(float /*deltaTime*/) override {
    if (UpdateManager* m = Live())
      engine::World::Guard("Update", m, [m] {
        ORLEQ::Coroutine::CoroutineManager::Instance().UpdateCoroutine();
        m->Tick(UpdateMode::Update);
      });
  }

  void AfterLateUpdate() override {
    if (UpdateManager* m = Live()) engine::World::Guard("LateUpdate", m, [m] { m->Tick(UpdateMode::LateUpdate); });
  }

private:
  static UpdateManager* Live() {
    UpdateManager* m = Existing();
    return m && m->isActiveAndEnabled() ? m : nullptr;
  }
};

void UpdateManager::Awake() {
  MonoSingleton::Awake();
  for (const UpdateMode mode : {UpdateMode::Update, UpdateMode::FixedUpdate, UpdateMode::LateUpdate}) {
    updateLists.try_emplace(mode);
    spaceUpdateLists.try_emplace(mode);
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
  UpdateList<SpaceUpdateInfo>& list = spaceUpdateLists[mode];
  if (!list.Contains(UpdateTarget(update))) list.Add(SpaceUpdateInfo(update, interval, engine::Time::time()));
}

void UpdateManager::Remove(IUpdate* update, UpdateMode mode) {
  const UpdateTarget target(update);
  if (!updateLists[mode].Remove(target) || !mirrored) return;
  std::vector<UpdateTarget>& entries = updateMap[mode];
  entries.erase(std::find(entries.begin(), entries.end(), target));
}

void UpdateManager::RemoveSpaceUpdate(IUpdate* update, UpdateMode mode) {
  spaceUpdateLists[mode].Remove(UpdateTarget(update));
}

void UpdateManager::Tick(UpdateMode mode) {
  // Entries may come and go during a call: the list walks by position as they do.
  updateLists[mode].Walk([](const UpdateTarget& target) {
    if (IUpdate* update = target.get()) update->GameUpdate();
  });

  UpdateList<SpaceUpdateInfo>& spaced = spaceUpdateLists[mode];
  spaced.Walk([&spaced](const SpaceUpdateInfo& info) {
    const UpdateTarget target = info.iupdate;
    IUpdate* update = target.get();
    if (!update || !(engine::Time::time() - info.lastUpdateTime > info.interval)) return;
    update->GameUpdate();
    // The call may have removed this entry (or added others, moving the storage): look it up again.
    if (SpaceUpdateInfo* still = spaced.FindWalked(target)) still->lastUpdateTime = engine::Time::time();
  });
}
