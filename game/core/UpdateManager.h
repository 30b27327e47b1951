#pragma once
// UpdateManager: the update dispatcher. Behaviours register an IUpdate per engine phase instead of
// receiving their own engine ticks.
//
// The engine drives it after its own pass of each phase: per frame it steps the frame-stepped
// tasks and then ticks mode Update; per fixed step it ticks FixedUpdate; after the LateUpdate pass
// it ticks LateUpdate. Lists are walked by position over the live list, so an entry added during a
// pass is ticked in that pass, and removing an entry at or before the current position makes the
// one after it miss that pass. The lists keep an index beside them (UpdateList), so registering and
// removing cost the same however many are registered. A failure thrown by a tick ends that mode's pass (it is logged);
// a failure thrown by a task also skips that frame's Update tick.

#include <map>
#include <vector>

#include "game/core/IUpdate.h"
#include "game/core/MonoSingleton.h"
#include "game/core/SpaceUpdateInfo.h"
#include "game/core/UpdateList.h"
#include "game/core/UpdateMode.h"
#include "game/core/UpdateTarget.h"

class UpdateManager : public ORLEQ::Manager::MonoSingleton<UpdateManager> {
public:
  using UpdateMap = std::map<UpdateMode, std::vector<UpdateTarget>>;

  // Appends `update` to the mode's list unless it is there already.
  void Regist(IUpdate* update, UpdateMode mode = UpdateMode::Update);
  // Appends an interval entry (ticked when more than `interval` seconds of game clock have passed
  // since its last tick) unless the mode's interval list holds one for `update` already.
  void Regist(IUpdate* update, float interval, UpdateMode mode = UpdateMode::Update);
  void Remove(IUpdate* update, UpdateMode mode = UpdateMode::Update);
  void RemoveSpaceUpdate(IUpdate* update, UpdateMode mode = UpdateMode::Update);

  // The plain registrations, for inspection; kept current from the first call on (each change then
  // also costs a scan of that copy).
  const UpdateMap& inspectorMap() const;

protected:
  void Awake() override;

private:
  class EngineHook;

  // One pass of a mode: its plain list, then its interval list.
  void Tick(UpdateMode mode);

  std::map<UpdateMode, UpdateList<UpdateTarget>> updateLists;
  mutable UpdateMap updateMap;  // the inspection copy of updateLists, once asked for
  mutable bool mirrored = false;
  std::map<UpdateMode, UpdateList<SpaceUpdateInfo>> spaceUpdateLists;
};
