#pragma once
// Social: the stand-in for the social-network SDK, one per runtime (an engine module). It records
// its start-up, app activations and its two switches (advertiser tracking, automatic app-event
// logging) as JSON lines in "<data-dir>/social.jsonl". Initialisation completes, as a real SDK's
// does, after the call: the completion callback runs in the next frame's update.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/services/JsonLinesFile.h"

namespace engine {

class Social : public EngineModule {
public:
  static constexpr std::string_view kRecordFile = "social.jsonl";

  // The current runtime's SDK, made on first use; nullptr without a runtime.
  static Social* Current();

  Social();

  bool IsInitialized() const { return initialized_; }
  // Starts the SDK; `onInitComplete` runs in the next frame's update, whether or not it started.
  void Init(std::function<void()> onInitComplete);
  void ActivateApp();
  void SetAdvertiserTrackingEnabled(bool enabled);
  void SetAutoLogAppEventsEnabled(bool enabled);

  bool advertiserTrackingEnabled() const { return advertiserTracking_; }
  bool autoLogAppEventsEnabled() const { return autoLogAppEvents_; }
  // False stands for a build whose SDK cannot start (no account set up, no network on first run).
  void SetAvailable(bool available) { available_ = available; }

  // The lines recorded in this run, oldest first.
  const std::vector<std::string>& records() const { return records_.lines(); }

  void AfterUpdate(float deltaTime) override;

private:
  void Record(std::string_view call, const nlohmann::ordered_json& extra = nlohmann::ordered_json::object());

  JsonLinesFile records_;
  std::vector<std::function<void()>> pendingInit_;
  bool initialized_ = false;
  bool available_ = true;
  bool advertiserTracking_ = false;
  bool autoLogAppEvents_ = false;
};

}  // namespace engine
