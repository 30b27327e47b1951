/*
 * Sets up the engine's services, drives them frame by frame and takes them down in a fixed order.
 * The constructor makes settings and input current before it creates the world. Run repeats Step,
 * which advances the clocks and then alternates world passes with module hooks in the order the
 * modules were made. Runtimes can nest: each remembers the one before it and puts it back when it
 * ends.
 */
#include "engine/core/Runtime.h"

#include <cstdlib>
#include <thread>
#include <type_traits>

#include "engine/core/Application.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Gui.h"
#include "engine/core/RectTransform.h"
#include "engine/core/RuntimeEnd.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

namespace engine {
namespace {

// Backs Runtime::Current and AtRuntimeEnd; null while no runtime exists.
Runtime* currentRuntime = nullptr;

// Modules are called by index: one made inside a hook (first use from a handler) joins the pass.
template <class... Args> void CallModules(const std::vector<std::unique_ptr<EngineModule>>& modules,
                                          void (EngineModule::*hook)(Args...), std::type_identity_t<Args>... args) {
  // A hook that adds a module may reallocate the vector, which would break iterators; the modules
  // themselves stay put behind their pointers.
  for (std::size_t i = 0; i < modules.size(); ++i) (modules[i].get()->*hook)(args...);
}

}  // namespace

std::filesystem::path Runtime::DataDirFor(const RuntimeOptions& options) {
  return options.dataDir.empty() ? Settings::DefaultFile("pixelway").parent_path() : options.dataDir;
}

void RegisterCoreClasses() {
  auto& r = ClassRegistry::Instance();
  r.Register<Transform>("Transform", "Engine.Transform");
  r.Register<RectTransform>("RectTransform", "Engine.RectTransform", {}, "Transform");
}

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)), previous_(currentRuntime) {
  // Set first, so that code called during the rest of construction can already find this runtime.
  currentRuntime = this;
  RegisterCoreClasses();
  Screen::SetResolution(options_.screenWidth, options_.screenHeight);
  Random::Shared().Seed(options_.seed);
  Resources::SetContentRoot(options_.contentDir);

  dataDir_ = DataDirFor(options_);
  auto& app = Application::state();
  app.dataPath = options_.contentDir.string();
  app.streamingAssetsPath = (options_.contentDir / "StreamingAssets").string();
  app.persistentDataPath = dataDir_.string();
  const char* lang = std::getenv("LANG");
  app.language = Application::LanguageFromLocale(lang ? lang : "");
  app.isPlaying = true;

  // Without storage the settings are not opened, yet they still become the current ones.
  if (options_.storeSettings) settings_.Open(dataDir_ / "settings.db");
  Settings::SetCurrent(&settings_);
  input_ = std::make_unique<InputState>();
  InputState::SetCurrent(input_.get());
  world_ = std::make_unique<World>();
  // Taken last, so set-up time does not count towards the first real-time delta.
  lastFrame_ = std::chrono::steady_clock::now();
}

Runtime::~Runtime() {
  Application::state().isPlaying = false;
  // Objects go first, while modules and settings still exist. End work runs before the settings
  // close and before `currentRuntime` is restored, so it can still use both.
  world_.reset();
  moduleOrder_.clear();
  modules_.clear();
  RunEndWork();
  settings_.Close();
  currentRuntime = previous_;
}

Runtime* Runtime::Current() { return currentRuntime; }

RuntimeState* RuntimeState::OfRuntime() { return currentRuntime ? &currentRuntime->state_ : nullptr; }

void Runtime::AtEnd(std::function<void()> work) { endWork_.push_back(std::move(work)); }

void Runtime::RunEndWork() {
  // Latest first, as later state may lean on earlier; work that gives more work is run out too.
  while (!endWork_.empty()) {
    // Moved out and popped before the call, because the work may push to `endWork_` and move its
    // elements.
    std::function<void()> work = std::move(endWork_.back());
    endWork_.pop_back();
    work();
  }
}

bool AtRuntimeEnd(std::function<void()> work) {
  // False means the work was not taken and will not run.
  if (!currentRuntime) return false;
  currentRuntime->AtEnd(std::move(work));
  return true;
}

void Runtime::SetInputSource(std::unique_ptr<InputSource> source) {
  input_ = std::make_unique<InputState>(std::move(source));
  // The assignment above destroyed the previous state, so the current pointer must be renewed at
  // once; references from input() are stale too.
  InputState::SetCurrent(input_.get());
}

int Runtime::frameCount() const { return Time::frameCount(); }

float Runtime::NextFrameDelta() {
  if (!options_.realTime) return options_.frameDelta;
  const int fps = Application::targetFrameRate();
  // A target of zero or less means no cap; 60 gives about 16.7 ms.
  const auto minFrame = std::chrono::duration<double>(fps > 0 ? 1.0 / fps : 0.0);
  auto now = std::chrono::steady_clock::now();
  if (now - lastFrame_ < minFrame) {
    std::this_thread::sleep_for(minFrame - (now - lastFrame_));
    // Read again because a sleep can overrun, and the delta must hold the real time.
    now = std::chrono::steady_clock::now();
  }
  // A long stall (a breakpoint, a dragged window) counts as a third of a second at most.
  const double delta = std::min(std::chrono::duration<double>(now - lastFrame_).count(), 1.0 / 3.0);
  lastFrame_ = now;
  return static_cast<float>(delta);
}

void Runtime::Step() {
  Time::State& t = Time::state();
  const float delta = NextFrameDelta();
  ++t.frameCount;
  input_->BeginFrame(t.frameCount);

  t.unscaledDeltaTime = delta;
  t.deltaTime = delta * t.timeScale;
  // Moves a fifth of the way to the new delta: from 0.010 with a delta of 0.020 it becomes 0.012.
  // The first frame has no history and takes its delta whole.
  t.smoothDeltaTime = t.frameCount == 1 ? t.deltaTime : t.smoothDeltaTime + (t.deltaTime - t.smoothDeltaTime) * 0.2f;
  t.unscaledTime += delta;
  t.time += t.deltaTime;

  // Fixed steps; the tolerance keeps float rounding from dropping a step that is due.
  while (t.fixedTime + t.fixedDeltaTime <= t.time + 1e-7) {
    t.fixedTime += t.fixedDeltaTime;
    t.inFixedStep = true;
    world_->RunFixedUpdates();
    CallModules(moduleOrder_, &EngineModule::FixedStep, t.fixedDeltaTime);
    t.inFixedStep = false;
  }

  world_->RunStarts();
  CallModules(moduleOrder_, &EngineModule::BeforeUpdate);
  world_->RunUpdates();
  CallModules(moduleOrder_, &EngineModule::AfterUpdate, t.deltaTime);
  world_->RunLateUpdates();
  CallModules(moduleOrder_, &EngineModule::AfterLateUpdate);
  Gui::BeginPass();
  world_->RunGui();
  CallModules(moduleOrder_, &EngineModule::Render);

  world_->EndFrame(t.time);
  Scenes::ProcessPendingLoad();
  CallModules(moduleOrder_, &EngineModule::EndFrame);
  // Last, so that settings changed by the modules' EndFrame are included.
  settings_.EndFrame();
}

void Runtime::Run(int frames) {
  // The quit request is checked between frames, so a frame in progress is completed.
  for (int i = 0; i < frames && !Application::quitRequested(); ++i) Step();
}

}  // namespace engine
