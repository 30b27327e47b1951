#include "game/core/CoroutineManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/core/UpdateManager.h"

namespace ORLEQ::Coroutine {

std::shared_ptr<Coroutine> CoroutineManager::Start(Routine task, const engine::Object* owner) {
  // Only the dispatcher steps tasks: a scene without one gets one, as registering for updates
  // does (not while everything goes, nor with no world to put it in).
  if (engine::World::Current() && !UpdateManager::IsApplicationOut()) UpdateManager::Instance();
  auto coroutine = std::allocate_shared<Coroutine>(engine::PoolAllocator<Coroutine>(), std::move(task),
                                                   engine::OwnerTokenFor(owner));
  coroutineList.push_back(coroutine);
  return coroutine;
}

CoroutineManager::~CoroutineManager() { StopAll(); }

void CoroutineManager::Stop(const std::shared_ptr<Coroutine>& coroutine) {
  // Only listed tasks: a handle that has been dropped already would otherwise stay marked forever.
  if (!coroutine || IsMarkedToStop(coroutine.get())) return;
  if (std::find(coroutineList.begin(), coroutineList.end(), coroutine) == coroutineList.end()) return;
  coroutinesToStop.push_back(coroutine);
}

void CoroutineManager::UpdateCoroutine() {
  // Nodes appended during the pass (a task starting another) are reached in this pass.
  for (auto node = coroutineList.begin(); node != coroutineList.end();) {
    Coroutine* coroutine = node->get();
    if (!coroutine || !coroutine->OwnerAlive() || IsMarkedToStop(coroutine) || !coroutine->MoveNext())
      node = Drop(node);
    else ++node;
  }
}

void CoroutineManager::StopAll() {
  // Moved out first: destroying a frame may run code that starts or stops tasks.
  auto running = std::move(coroutineList);
  auto marked = std::move(coroutinesToStop);
  coroutineList.clear();
  coroutinesToStop.clear();
  for (auto& coroutine : running)
    if (coroutine) coroutine->Stop();
}

bool CoroutineManager::IsMarkedToStop(const Coroutine* coroutine) const {
  if (coroutinesToStop.empty()) return false;
  return std::any_of(coroutinesToStop.begin(), coroutinesToStop.end(),
                     [coroutine](const auto& marked) { return marked.get() == coroutine; });
}

CoroutineManager::CoroutineList::iterator CoroutineManager::Drop(CoroutineList::iterator node) {
  std::shared_ptr<Coroutine> dropped = std::move(*node);
  node = coroutineList.erase(node);
  if (dropped) {
    coroutinesToStop.remove(dropped);
    // Frees the frame now even if a caller keeps the handle.
    dropped->Stop();
  }
  return node;
}

}  // namespace ORLEQ::Coroutine
