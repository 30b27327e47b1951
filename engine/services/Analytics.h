#pragma once
// Analytics: the stand-in for the analytics SDK, one per runtime (an engine module).
//
// Each event it is given is one JSON line appended to "<data-dir>/analytics.jsonl": design events,
// progression events and custom dimensions, with the frame they were sent in. Remote configuration
// is answered from the local file "<data-dir>/remote-config.json", a JSON object of keys and values,
// read at Initialize; the listeners for remote-configuration updates run when one was read. A
// real SDK can sit behind the same calls; the game never learns whether an event arrived.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/core/EngineModule.h"
#include "engine/services/JsonLinesFile.h"

namespace engine {

// The SDK's progression status, passed through by the game unchanged.
enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
std::string ProgressionStatusName(ProgressionStatus status);

class Analytics : public EngineModule {
public:
  static constexpr std::string_view kEventsFile = "analytics.jsonl";
  static constexpr std::string_view kRemoteConfigFile = "remote-config.json";

  // The current runtime's analytics, made on first use; nullptr without a runtime.
  static Analytics* Current();

  Analytics();

  // Adds a listener for remote-configuration updates.
  void OnRemoteConfigsUpdated(std::function<void()> listener);
  // Starts the SDK: reads the remote configuration and, when there is one, tells the listeners. A
  // missing file gives no values and no line; a malformed one gives one error line with the file
  // and the position, and no values.
  void Initialize();
  bool isInitialized() const { return initialized_; }

  void SetCustomDimension01(std::string_view dimension);
  void AddDesignEvent(std::string_view eventName);
  void AddProgressionEvent(ProgressionStatus status, std::string_view progression);
  // The remote value under `key` as text; "" when there is none.
  std::string GetRemoteConfigsValueAsString(std::string_view key) const;

  // The event lines written in this run, oldest first.
  const std::vector<std::string>& records() const { return events_.lines(); }

private:
  void Send(nlohmann::ordered_json event);
  // True when a configuration was read.
  bool ReadRemoteConfig();

  JsonLinesFile events_;
  std::map<std::string, std::string, std::less<>> remoteConfig_;
  Delegate<void()> onRemoteConfigsUpdated_;
  bool initialized_ = false;
};

}  // namespace engine
