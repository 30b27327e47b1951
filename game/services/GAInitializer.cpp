/*
 * Wraps the analytics service for the game: Start brings it up and marks new players, and the
 * static calls send events from anywhere. Without a service nothing is sent, but the event calls
 * still write their log lines.
 */
#include "game/services/GAInitializer.h"

#include <fmt/format.h>

#include <string>

#include "game/core/Extend.h"
#include "game/core/PlayerPrefsHelp.h"

namespace {

// The number in the "D3" form: 7 -> 007, 12 -> 012, 1234 -> 1234, -5 -> -005.
std::string ThreeDigits(int progress) {
  // The sign is written apart because a width of 3 would count it and turn -5 into -05. Widening
  // to long long keeps the negation of the lowest int from overflowing.
  return progress < 0 ? fmt::format("-{:03}", -static_cast<long long>(progress)) : fmt::format("{:03}", progress);
}

}  // namespace

void GAInitializer::NewDesignEvent(std::string_view eventName) {
  if (engine::Analytics* analytics = engine::Analytics::Current()) analytics->AddDesignEvent(eventName);
  Extend::Log("===>GADesignEvent:" + std::string(eventName));
}

void GAInitializer::NewProgressionEvent(engine::ProgressionStatus progressionStatus, int progress) {
  const std::string number = ThreeDigits(progress);
  // Progress 7 is sent as Level_007, while the log line carries only 007.
  if (engine::Analytics* analytics = engine::Analytics::Current())
    analytics->AddProgressionEvent(progressionStatus, Level + number);
  Extend::Log(fmt::format("===>GAProgressEvent:{0}_{1}", engine::ProgressionStatusName(progressionStatus), number));
}

void GAInitializer::FetchRemoteValue() {
  const engine::Analytics* analytics = engine::Analytics::Current();
  Extend::Log("Paving:" + (analytics ? analytics->GetRemoteConfigsValueAsString(RemoteKey) : std::string()));
}

void GAInitializer::Start() {
  engine::Analytics* analytics = engine::Analytics::Current();
  if (!analytics) return;
  // Registered before Initialize, so an update that arrives during start-up is not missed.
  analytics->OnRemoteConfigsUpdated(&GAInitializer::FetchRemoteValue);
  analytics->Initialize();
  if (PlayerPrefsHelp::GetInt(FirstInitGAPrefKey, 0) != 0) return;
  analytics->SetCustomDimension01("new_user_tag");
  NewDesignEvent("PlayerFirstLoadGame");
  // Saved only on this path: a start without analytics returns earlier and leaves the tagging to a
  // later one.
  PlayerPrefsHelp::Save(FirstInitGAPrefKey, 1);
}
