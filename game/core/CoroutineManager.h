#pragma once
// CoroutineManager: the task engine. Each pass (once per frame, driven by the update dispatcher
// before its Update tick) advances every task one step, in start order. A task started with an
// owner (an engine object; a member coroutine's `this`) is dropped without another step once that
// owner is destroyed, so no task runs on in freed memory.

#include <list>
#include <memory>

#include "engine/base/BlockPool.h"
#include "engine/core/Object.h"
#include "game/core/Coroutine.h"
#include "game/core/Routine.h"
#include "game/core/Singleton.h"

namespace ORLEQ::Coroutine {

class CoroutineManager : public ORLEQ::Manager::Singleton<CoroutineManager> {
public:
  // Queues the task; its first step runs in the next pass (in this one, if started during it).
  // Makes the update dispatcher, which drives the passes, when there is none.
  // With `owner`, the task belongs to it (see above).
  std::shared_ptr<Coroutine> Start(Routine task, const engine::Object* owner = nullptr);
  // The task is dropped at the next pass without running another step.
  void Stop(const std::shared_ptr<Coroutine>& coroutine);
  // One pass. A failure thrown by a step leaves the pass there; that task counts as ended.
  void UpdateCoroutine();
  // Drops every task at once, destroying their frames (the engine shutting down).
  void StopAll();

private:
  friend class ORLEQ::Manager::Singleton<CoroutineManager>;
  CoroutineManager() = default;
  // The end of the run: the tasks still listed go (TimeHelp's ids are the runtime's too).
  ~CoroutineManager();

  // Handles and list nodes come and go with every delayed call: both live in the block pool.
  using CoroutineList = std::list<std::shared_ptr<Coroutine>, engine::PoolAllocator<std::shared_ptr<Coroutine>>>;

  bool IsMarkedToStop(const Coroutine* coroutine) const;
  // Takes the node out of the run list; the task's frame goes with it.
  CoroutineList::iterator Drop(CoroutineList::iterator node);

  CoroutineList coroutineList;
  CoroutineList coroutinesToStop;
};

}  // namespace ORLEQ::Coroutine
