/*
 * Runs delayed, repeated and polled callbacks as coroutine tasks, each known to the caller by an
 * integer id. Starting one takes an id from DistributeID, which enters it in IDMap as running; the
 * task's EndMark later flips that entry to false. End starts a further task that polls the entry,
 * and IDEndList keeps a watched id from being freed before that watcher has finished.
 */
#include "game/core/TimeHelp.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/core/CoroutineManager.h"
#include "game/core/Extend.h"
#include "game/core/Routine.h"
#include "game/core/WaitForSeconds.h"

using ORLEQ::Coroutine::CoroutineManager;
using ORLEQ::Coroutine::Routine;
using ORLEQ::Coroutine::WaitForSeconds;

namespace {

// Marks the id ended when the task's frame goes: at its end, or when the task is dropped with its
// owner (or with the engine).
class EndMark {
public:
  explicit EndMark(int id) : id_(id) {}
  ~EndMark() {
    auto& ids = TimeHelp::ids().IDMap;
    // Looks the id up rather than indexing, so an id already gone from the map is not entered
    // again.
    if (const auto it = ids.find(id_); it != ids.end()) it->second = false;
  }
  EndMark(const EndMark&) = delete;
  EndMark& operator=(const EndMark&) = delete;

private:
  int id_;
};

bool IsRunning(int id) {
  const auto& running = TimeHelp::ids().IDMap;
  const auto it = running.find(id);
  return it != running.end() && it->second;
}

Routine DelayTask(int id, std::function<void()> action, float time) {
  const EndMark end(id);
  // A local of the coroutine, so it stays alive in the frame while the task is parked on it.
  WaitForSeconds wait(time);
  co_yield wait;
  if (action) action();
}

Routine CountedRepeatTask(int id, std::function<void(int)> action, int time, float wait) {
  const EndMark end(id);
  WaitForSeconds pause(wait);
  // Passes the count still to go: time 3 calls action with 3, 2 and 1. A pause follows the last
  // call too, so the id still counts as running during it. Zero or less calls nothing.
  while (time > 0) {
    if (action) action(time);
    --time;
    co_yield pause;
  }
}

Routine ConditionalRepeatTask(int id, std::function<void()> action, std::function<bool()> condition, float wait) {
  const EndMark end(id);
  WaitForSeconds pause(wait);
  while (condition()) {
    if (action) action();
    co_yield pause;
  }
}

Routine WaitTask(int id, std::function<bool()> waitAction) {
  const EndMark end(id);
  while (!waitAction()) co_yield nullptr;
}

Routine EndWatchTask(int id, std::function<void()> endAction, float wait) {
  WaitForSeconds pause(wait);
  while (IsRunning(id)) co_yield pause;
  // Runs while the id is still listed, so a timer started from inside endAction cannot be given
  // this same id.
  if (endAction) endAction();
  std::vector<int>& watched = TimeHelp::ids().IDEndList;
  const auto it = std::find(watched.begin(), watched.end(), id);
  // Removes one entry only; another watcher of the same id has its own.
  if (it != watched.end()) watched.erase(it);
}

}  // namespace

int TimeHelp::Delay(const engine::Component* owner, std::function<void()> action, float time) {
  const int id = DistributeID();
  CoroutineManager::Instance().Start(DelayTask(id, std::move(action), time), owner);
  return id;
}

int TimeHelp::Repeat(const engine::Component* owner, std::function<void(int)> action, int time, float wait) {
  const int id = DistributeID();
  CoroutineManager::Instance().Start(CountedRepeatTask(id, std::move(action), time, wait), owner);
  return id;
}

int TimeHelp::Repeat(const engine::Component* owner, std::function<void()> action, std::function<bool()> condition,
                     float wait) {
  const int id = DistributeID();
  CoroutineManager::Instance().Start(ConditionalRepeatTask(id, std::move(action), std::move(condition), wait), owner);
  return id;
}

int TimeHelp::Wait(const engine::Component* owner, std::function<bool()> WaitAction) {
  const int id = DistributeID();
  CoroutineManager::Instance().Start(WaitTask(id, std::move(WaitAction)), owner);
  return id;
}

void TimeHelp::End(int id, std::function<void()> EndAction, float wait) {
  // An id that is not held any more can never be watched to its end.
  if (!ids().IDMap.contains(id)) {
    Extend::Error("TimeHelp.End: no timer with id " + std::to_string(id) + " (ended and freed, or never started)");
    return;
  }
  ids().IDEndList.push_back(id);
  CoroutineManager::Instance().Start(EndWatchTask(id, std::move(EndAction), wait));
}

int TimeHelp::DistributeID() {
  // Ended ids are freed first and then reused from the lowest up: with 0, 1 and 2 held and 1
  // ended, the next timer gets 1. An id kept after its timer ended may therefore name a later one.
  ClearID();
  return CheckID(0);
}

int TimeHelp::CheckID(int id) {
  auto& held = ids().IDMap;
  while (held.contains(id)) ++id;
  held.emplace(id, true);
  return id;
}

void TimeHelp::ClearID() {
  Ids& kept = ids();
  for (const auto& [id, running] : kept.IDMap)
    if (!running && std::find(kept.IDEndList.begin(), kept.IDEndList.end(), id) == kept.IDEndList.end())
      kept.Temp.push_back(id);
  // Erased in a second pass, because erasing inside the loop above would invalidate its iterator.
  for (const int id : kept.Temp) kept.IDMap.erase(id);
  kept.Temp.clear();
}
