/*
 * Turns game events into JSON records appended to an events file, and loads remote configuration
 * values from a second file in the same data directory. The event methods each build a small
 * object and pass it to Send, which puts the frame number in front. Initialize fills the
 * configuration map that GetRemoteConfigsValueAsString reads, so lookups before it find nothing.
 */
#include "engine/services/Analytics.h"

#include <filesystem>

#include "engine/base/EnumTable.h"
#include "engine/core/ContentText.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr EnumEntry<ProgressionStatus> kStatusNames[] = {
    {ProgressionStatus::Undefined, "Undefined"},
    {ProgressionStatus::Start, "Start"},
    {ProgressionStatus::Complete, "Complete"},
    {ProgressionStatus::Fail, "Fail"},
};

// Gives an empty path when no runtime is current; ReadRemoteConfig takes that as having no file.
std::filesystem::path DataFile(std::string_view name) {
  Runtime* runtime = Runtime::Current();
  return runtime ? runtime->dataDir() / name : std::filesystem::path();
}

}  // namespace

std::string ProgressionStatusName(ProgressionStatus status) {
  return EnumName<ProgressionStatus>(kStatusNames, status);
}

Analytics* Analytics::Current() {
  Runtime* runtime = Runtime::Current();
  return runtime ? &runtime->Module<Analytics>() : nullptr;
}

Analytics::Analytics() : events_(DataFile(kEventsFile)) {}

void Analytics::OnRemoteConfigsUpdated(std::function<void()> listener) {
  // Empty functions are dropped here because calling an empty std::function throws.
  if (listener) onRemoteConfigsUpdated_ += std::move(listener);
}

void Analytics::Initialize() {
  initialized_ = true;
  // Listeners run during this call, and only after a successful read, so one added later misses
  // this update.
  if (ReadRemoteConfig()) onRemoteConfigsUpdated_();
}

bool Analytics::ReadRemoteConfig() {
  // Cleared before any check, so a failed read leaves no values from an earlier one.
  remoteConfig_.clear();
  const std::filesystem::path file = DataFile(kRemoteConfigFile);
  std::error_code error;
  // A missing file is a normal case and logs nothing. Passing `error` keeps the file check from
  // throwing.
  if (file.empty() || !std::filesystem::is_regular_file(file, error)) return false;
  std::string text;
  if (!ReadTextFile(file, text)) {
    Log::Error(file.string() + " could not be read");
    return false;
  }
  const nlohmann::json parsed = ParseJsonReporting(text, file.string());
  if (parsed.is_discarded()) return false;
  if (!parsed.is_object()) {
    Log::Error(file.string() + ": the remote configuration must be one JSON object of keys and values");
    return false;
  }
  // Strings are stored without their quotes and other values as compact JSON text: "red" becomes
  // red, true becomes true, and [1, 2] becomes [1,2].
  for (const auto& [key, value] : parsed.items())
    remoteConfig_[key] = value.is_string() ? value.get<std::string>() : value.dump();
  return true;
}

void Analytics::SetCustomDimension01(std::string_view dimension) {
  Send({{"type", "custom_dimension"}, {"index", 1}, {"value", dimension}});
}

void Analytics::AddDesignEvent(std::string_view eventName) { Send({{"type", "design"}, {"eventId", eventName}}); }

void Analytics::AddProgressionEvent(ProgressionStatus status, std::string_view progression) {
  Send({{"type", "progression"}, {"status", ProgressionStatusName(status)}, {"progression", progression}});
}

std::string Analytics::GetRemoteConfigsValueAsString(std::string_view key) const {
  const auto it = remoteConfig_.find(key);
  // An absent key and a key whose value is an empty string look the same to the caller.
  return it == remoteConfig_.end() ? std::string() : it->second;
}

void Analytics::Send(nlohmann::ordered_json event) {
  // The frame, not the wall clock, so that headless runs write the same file every time.
  nlohmann::ordered_json line{{"frame", Time::frameCount()}};
  // The ordered type keeps insertion order, so the event's own keys follow "frame" in the order
  // they were written.
  for (auto& [key, value] : event.items()) line[key] = std::move(value);
  events_.Append(line);
}

}  // namespace engine
