/*
 * Completes initialisation in two steps: Init records the call and queues its callback, then
 * AfterUpdate drains the queue. Callbacks waiting together share one init_complete line. Every
 * line goes through Record, which puts the frame number first.
 */
#include "engine/services/Social.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

Social* Social::Current() {
  Runtime* runtime = Runtime::Current();
  return runtime ? &runtime->Module<Social>() : nullptr;
}

// Without a runtime the path is empty and records stay in memory.
Social::Social()
    : records_(Runtime::Current() ? Runtime::Current()->dataDir() / kRecordFile : std::filesystem::path()) {}

void Social::Init(std::function<void()> onInitComplete) {
  Record("init");
  pendingInit_.push_back(std::move(onInitComplete));
}

void Social::ActivateApp() { Record("activate_app"); }

void Social::SetAdvertiserTrackingEnabled(bool enabled) {
  advertiserTracking_ = enabled;
  Record("advertiser_tracking", {{"enabled", enabled}});
}

void Social::SetAutoLogAppEventsEnabled(bool enabled) {
  autoLogAppEvents_ = enabled;
  Record("auto_log_app_events", {{"enabled", enabled}});
}

void Social::AfterUpdate(float /*deltaTime*/) {
  if (pendingInit_.empty()) return;
  // Never reset: a later Init completed while unavailable still reports true.
  if (available_) initialized_ = true;
  Record("init_complete", {{"initialized", initialized_}});
  // A callback may start another initialisation; that one completes in the frame after.
  std::vector<std::function<void()>> callbacks;
  // Swapped out first, because an Init inside a callback would grow the vector being looped over.
  callbacks.swap(pendingInit_);
  for (auto& callback : callbacks)
    if (callback) callback();
}

void Social::Record(std::string_view call, const nlohmann::ordered_json& extra) {
  nlohmann::ordered_json line{{"frame", Time::frameCount()}, {"call", call}};
  for (const auto& [key, value] : extra.items()) line[key] = value;
  records_.Append(line);
}

}  // namespace engine
