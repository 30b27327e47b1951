#pragma once
// TimeHelp: delayed calls, repeats and end-of-task notices on the task engine, each task known by
// a small integer id. Ids are the smallest free non-negative integers: an ended task's id is
// handed out again at the next DistributeID(), unless an end watcher still holds it.
//
// Times are counted seconds of the task engine (0.02 per pass). A task belongs to its owner (none
// for nullptr): once the owner is destroyed the task ends at the next pass without calling its
// action again, and its id counts as ended. So an action may use the owner's `this`. Nothing else
// stops these tasks from outside.

#include <concepts>
#include <functional>
#include <map>
#include <vector>

#include "engine/base/BlockPool.h"
#include "engine/core/Component.h"
#include "engine/core/RuntimeState.h"

class TimeHelp {
public:
  // After `time` counted seconds, calls `action`.
  static int Delay(const engine::Component* owner, std::function<void()> action, float time = 0);
  // Calls `action` with `time`, `time` - 1, ... 1, pausing `wait` counted seconds after each call.
  static int Repeat(const engine::Component* owner, std::function<void(int)> action, int time = 1, float wait = 0);
  // While `condition()` holds, calls `action` and pauses `wait` counted seconds.
  static int Repeat(const engine::Component* owner, std::function<void()> action, std::function<bool()> condition,
                    float wait = 0);
  // As above with a condition that always gives `condition` (a bool, not anything that converts).
  template <std::same_as<bool> Bool>
  static int Repeat(const engine::Component* owner, std::function<void()> action, Bool condition, float wait = 0) {
    return Repeat(owner, std::move(action), std::function<bool()>([condition] { return condition; }), wait);
  }
  // Waits until `WaitAction()` gives true, asking once per pass.
  static int Wait(const engine::Component* owner, std::function<bool()> WaitAction);
  // Calls `EndAction` once the task with `id` has ended, checking every `wait` counted seconds;
  // the id stays reserved until then.
  static void End(int id, std::function<void()> EndAction, float wait = 0);

  // Reserves and returns the smallest free id.
  static int DistributeID();
  // Reserves and returns the first free id at or above `id`.
  static int CheckID(int id);
  // Frees the ids of ended tasks that no end watcher holds.
  static void ClearID();

  // The runtime's ids: the next runtime hands out its own from 0.
  struct Ids {
    // Id -> true while its task runs, false once it has ended. An id is entered and erased for
    // every delayed call: the nodes live in the block pool.
    std::map<int, bool, std::less<int>, engine::PoolAllocator<std::pair<const int, bool>>> IDMap;
    // Ids with an end watcher pending.
    std::vector<int> IDEndList;
    // Scratch space of ClearID(); empty between calls.
    std::vector<int> Temp;
  };
  static Ids& ids() { return engine::RuntimeState::Get<Ids>(); }
};
