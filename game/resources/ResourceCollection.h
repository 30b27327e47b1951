#pragma once
// ResourceCollection: runs the start-up preparations (IResource) group by group as frame-stepped
// tasks, reports progress and announces completion.
//
// Schedule, one step of the loading task per pass of the task engine: a resource's task is started
// in one pass and counted in the next (the loader does not wait for it to finish), and each group
// ends with one extra pass. Registrations belong before the loading task's first step; the game
// loads once, and a later registration is warned about.

#include <map>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/core/Object.h"
#include "game/core/Routine.h"
#include "game/core/Singleton.h"
#include "game/resources/IResource.h"

namespace ORLEQ::Manager {

class ResourceCollection : public Singleton<ResourceCollection> {
public:
  using LoadAction = engine::Delegate<void(int, int)>;
  using CompleteAction = engine::Delegate<void()>;

  // Appends `resource` to group `order`. Only live scene components can be registered.
  void Regist(IResource* resource, int order);
  // Called with (loaded count, total) each time a resource has been counted.
  void RegistOnLoadAction(LoadAction::CallbackType onLoad);
  // Called when every group is done, or at once by a Load() with nothing registered.
  void RegistOnCompleteAction(CompleteAction::CallbackType onComplete);
  // Starts the loading task, or announces completion at once when nothing is registered.
  void Load();

private:
  friend class Singleton<ResourceCollection>;
  ResourceCollection() = default;

  using Groups = std::map<int, std::vector<engine::Ref<IResource>>>;
  ORLEQ::Coroutine::Routine LoadTask();

  Groups ResourceMap;
  LoadAction onLoad;
  CompleteAction onComplete;
  int totalProgress = 0;
  bool loadStarted = false;  // the loading task has taken its copy of the groups
};

}  // namespace ORLEQ::Manager
