#pragma once
// Runtime: one run of the engine — the world, the stored settings, input, the clocks, the modules
// and the frame loop.
//
// Frame order (fixed):
//  1. input: the source's events for this frame;
//  2. clocks advance; fixed steps (0.02 s of game time each) while the fixed clock lags the game
//     clock: FixedUpdate pass, then each module's FixedStep (physics and contact messages);
//  3. frame update: Start for behaviours awoken since, each module's BeforeUpdate (the UI event
//     system), Update pass in creation order, then each module's AfterUpdate (tweens);
//  4. LateUpdate pass, modules' AfterLateUpdate;
//  5. debug-overlay pass (OnGUI);
//  6. render (modules);
//  7. end of frame: deferred destroys, a requested scene load, modules' EndFrame, settings written.
//
// Headless runs use a fixed frame delta on a virtual clock, so the same seed and input give the
// same run; windowed runs use the real clock capped at the target frame rate.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/RuntimeState.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/settings/Settings.h"

namespace engine {

struct RuntimeOptions {
  std::filesystem::path contentDir = "content";
  // Where settings, logs and analytics go; empty means the user's data folder (XDG rules).
  std::filesystem::path dataDir;
  std::uint64_t seed = 0;
  float frameDelta = 1.0f / 60.0f;
  bool realTime = false;
  int screenWidth = 1080;
  int screenHeight = 1920;
  // Tests may run without a settings file: values then live in memory only.
  bool storeSettings = true;
};

class Runtime {
public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime* Current();

  World& world() { return *world_; }
  Settings& settings() { return settings_; }
  InputState& input() { return *input_; }
  const RuntimeOptions& options() const { return options_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  // The data folder a runtime made with these options uses (known before it is made, so a log
  // file can be there to hear the settings open).
  static std::filesystem::path DataDirFor(const RuntimeOptions& options);
  void SetInputSource(std::unique_ptr<InputSource> source);

  // Runs one frame.
  void Step();
  // Runs `frames` frames, or fewer if the application asks to quit.
  void Run(int frames);
  int frameCount() const;

  // The module of type T, created on first use.
  template <class T> T& Module() {
    const auto it = modules_.find(typeid(T));
    if (it != modules_.end()) return static_cast<T&>(*it->second);
    auto made = std::make_unique<T>();
    T& ref = *made;
    modules_.emplace(typeid(T), made.get());
    moduleOrder_.push_back(std::move(made));
    return ref;
  }
  template <class T> T* FindModule() {
    const auto it = modules_.find(typeid(T));
    return it == modules_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // See AtRuntimeEnd (engine/core/RuntimeEnd.h).
  void AtEnd(std::function<void()> work);

private:
  friend class RuntimeState;

  float NextFrameDelta();
  void RunEndWork();

  RuntimeOptions options_;
  std::filesystem::path dataDir_;
  Settings settings_;
  std::unique_ptr<InputState> input_;
  std::vector<std::unique_ptr<EngineModule>> moduleOrder_;
  std::unordered_map<std::type_index, EngineModule*> modules_;
  std::vector<std::function<void()>> endWork_;
  RuntimeState state_;            // its slots go by end work, after the world
  std::unique_ptr<World> world_;  // last member: objects go before the services they may use
  std::chrono::steady_clock::time_point lastFrame_;
  Runtime* previous_ = nullptr;
};

// Registers the engine core's own classes (idempotent).
void RegisterCoreClasses();

}  // namespace engine
