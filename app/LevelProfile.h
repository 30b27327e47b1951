#pragma once
// LevelProfile: what each level of a bot campaign costs, read around every frame — process CPU,
// the thread CPU time of the slowest played frame, heap allocations per played frame (counted at
// malloc), the most cubes falling at once and the physics step's share. Made only for
// `pixelway --profile` and the game benchmark; without one nothing is counted or timed.
//
// A level is every frame while the level counter shows it: its placing, its attempts, the upgrade
// stop, a boss's sequence and the completion window. Its played frames are those in `Playing`
// from start to end (the run itself); the worst frame of all of them is kept too.

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

class LevelProfile {
public:
  struct Level {
    int level = 0;  // the level counter (0: the first level)
    int frames = 0;
    double gameSeconds = 0.0;
    double cpuSeconds = 0.0;     // process CPU
    double threadSeconds = 0.0;  // the game thread's CPU
    double physicsSeconds = 0.0;
    int playedFrames = 0;
    double worstFrameMs = 0.0;      // of the played frames, thread CPU
    double worstFrameMsAll = 0.0;   // of every frame of the level
    std::uint64_t allocations = 0;  // in played frames
    std::uint64_t peakAllocations = 0;
    int fallingCubesPeak = 0;

    double speed() const { return threadSeconds > 0.0 ? gameSeconds / threadSeconds : 0.0; }
    double physicsShare() const { return threadSeconds > 0.0 ? physicsSeconds / threadSeconds : 0.0; }
    double allocationsPerFrame() const {
      return playedFrames > 0 ? static_cast<double>(allocations) / playedFrames : 0.0;
    }
  };

  // Starts counting allocations and timing the physics step of the current runtime.
  LevelProfile();

  void BeginFrame();
  // After the frame: files it under the level the counter showed when it began.
  void EndFrame();

  const std::vector<Level>& Levels() const { return levels_; }
  // One entry per level: cpuSeconds, worstFrameMs (and worstFrameMsAll), allocationsPerFrame (mean
  // and peak), fallingCubesPeak, physicsShare, and the frames and speed they come from.
  nlohmann::json Summary() const;

private:
  int level_ = -1;
  bool played_ = false;  // the frame began in `Playing`
  float gameBefore_ = 0.0f;
  double cpuBefore_ = 0.0, threadBefore_ = 0.0, physicsBefore_ = 0.0;
  std::uint64_t allocationsBefore_ = 0;
  std::vector<Level> levels_;
};
