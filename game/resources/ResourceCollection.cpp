#include "game/resources/ResourceCollection.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "game/core/CoroutineManager.h"
#include "game/core/Extend.h"

namespace ORLEQ::Manager {

void ResourceCollection::Regist(IResource* resource, int order) {
  const engine::Ref<IResource> registered(resource);
  if (!registered) {
    // Kept as a checked reference, which needs an engine object behind it.
    Extend::ErrorLine("ResourceCollection: only live scene components can be registered (group {0})", order);
    return;
  }
  if (loadStarted) {
    // The loading task walks the groups as they were when it began: this one is never prepared.
    const auto* component = dynamic_cast<const engine::Component*>(resource);
    Extend::Warn("ResourceCollection: '" + (component ? component->name() : std::string("?")) +
                 "' was registered for group " + std::to_string(order) +
                 " after loading began; it will not be prepared");
  }
  ResourceMap[order].push_back(registered);
  ++totalProgress;
}

void ResourceCollection::RegistOnLoadAction(LoadAction::CallbackType action) { onLoad += std::move(action); }

void ResourceCollection::RegistOnCompleteAction(CompleteAction::CallbackType action) {
  onComplete += std::move(action);
}

void ResourceCollection::Load() {
  if (totalProgress != 0) {
    Extend::Log(Extend::Colorful("加载完成", engine::Color::green));
    ORLEQ::Coroutine::CoroutineManager::Instance().Start(LoadTask());
    return;
  }
  Extend::Log(Extend::Colorful("无加载项", engine::Color::red));
  onComplete();
}

ORLEQ::Coroutine::Routine ResourceCollection::LoadTask() {
  // The task walks its own copy of the groups, so a registration while it runs cannot pull the
  // lists from under it.
  const Groups groups = ResourceMap;
  loadStarted = true;
  int loaded = 0;
  for (const auto& [order, resources] : groups) {
    for (const engine::Ref<IResource>& resource : resources) {
      // A resource destroyed before its turn is counted without a task.
      if (IResource* live = resource.get())
        co_yield ORLEQ::Coroutine::CoroutineManager::Instance().Start(live->Load(),
                                                                      dynamic_cast<engine::Object*>(live));
      else co_yield nullptr;
      ++loaded;
      onLoad(loaded, totalProgress);
    }
    co_yield nullptr;
  }
  totalProgress = 0;
  ResourceMap.clear();
  onComplete();
}

}  // namespace ORLEQ::Manager
