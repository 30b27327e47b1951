/*
 * Brackets every frame with two readings of the clocks, the heap counter and the physics step
 * time, and adds the differences to the entry of the current level. BeginFrame stores the starting
 * values, EndFrame subtracts them, so the two must be called in pairs around one step. Summary
 * turns the collected totals into JSON and may be called at any point between frames.
 */
#include "app/LevelProfile.h"

#include <algorithm>
#include <ctime>

#include "app/AllocationCounter.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"

using ORLEQ::Manager::GameManager;
using ORLEQ::Manager::LevelManager;

namespace {

double Seconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The game thread's own CPU time: what else a shared machine runs does not count.
double ThreadSeconds() { return Seconds(CLOCK_THREAD_CPUTIME_ID); }

double PhysicsSeconds() {
  const engine::PhysicsWorld* physics = engine::PhysicsWorld::Existing();
  return physics ? physics->stepSeconds() : 0.0;
}

}  // namespace

LevelProfile::LevelProfile() {
  heap::StartCounting();
  // The step is timed with the thread clock because physicsShare divides it by threadSeconds,
  // which comes from that same clock.
  if (engine::PhysicsWorld* physics = engine::PhysicsWorld::Current()) physics->MeasureSteps(&ThreadSeconds);
}

void LevelProfile::BeginFrame() {
  level_ = LevelManager::Instance().Level();
  played_ = GameManager::State() == GameState::Playing;
  gameBefore_ = engine::Time::time();
  physicsBefore_ = PhysicsSeconds();
  // The CPU clocks are read last here and first in EndFrame, which keeps the other readings out of
  // the measured time.
  allocationsBefore_ = heap::AllocationCount();
  cpuBefore_ = Seconds(CLOCK_PROCESS_CPUTIME_ID);
  threadBefore_ = ThreadSeconds();
}

void LevelProfile::EndFrame() {
  const double thread = ThreadSeconds() - threadBefore_;
  const double cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore_;
  // Taken before a new entry can grow levels_, so that allocation is not charged to the frame.
  const std::uint64_t allocations = heap::AllocationCount() - allocationsBefore_;
  // Only the last entry is compared: counter values 0, 0, 1 give two entries, and a return to 0
  // would open a third.
  if (levels_.empty() || levels_.back().level != level_) {
    levels_.emplace_back();
    levels_.back().level = level_;
  }
  Level& l = levels_.back();
  ++l.frames;
  l.gameSeconds += engine::Time::time() - gameBefore_;
  l.cpuSeconds += cpu;
  l.threadSeconds += thread;
  l.physicsSeconds += PhysicsSeconds() - physicsBefore_;
  if (const engine::PhysicsWorld* physics = engine::PhysicsWorld::Existing())
    l.fallingCubesPeak = std::max(l.fallingCubesPeak, static_cast<int>(physics->apartBodyCount()));
  l.worstFrameMsAll = std::max(l.worstFrameMsAll, thread * 1e3);
  // Played: it began and ended in play (not the frame of the outcome, the stop or the boss).
  if (!played_ || GameManager::State() != GameState::Playing) return;
  // The mean divides by this count: 160 allocations over 80 played frames give 2, however many
  // other frames the level had.
  ++l.playedFrames;
  l.worstFrameMs = std::max(l.worstFrameMs, thread * 1e3);
  l.allocations += allocations;
  l.peakAllocations = std::max(l.peakAllocations, allocations);
}

nlohmann::json LevelProfile::Summary() const {
  nlohmann::json levels = nlohmann::json::array();
  for (const Level& l : levels_)
    levels.push_back({{"level", l.level},
                      {"frames", l.frames},
                      {"cpuSeconds", l.cpuSeconds},
                      {"gameSecondsPerCpuSecond", l.speed()},
                      {"worstFrameMs", l.worstFrameMs},
                      {"worstFrameMsAll", l.worstFrameMsAll},
                      {"allocationsPerFrame", {{"mean", l.allocationsPerFrame()}, {"peak", l.peakAllocations}}},
                      {"fallingCubesPeak", l.fallingCubesPeak},
                      {"physicsShare", l.physicsShare()}});
  return levels;
}
