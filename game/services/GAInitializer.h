#pragma once
// GAInitializer: starts the analytics SDK before its first frame, tags a first-time player once
// per install ("new_user_tag", the design event "PlayerFirstLoadGame", the marker
// "FirstInitGAPrefKey"), and offers the game's two event calls.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/services/Analytics.h"

class GAInitializer : public engine::MonoBehaviour {
public:
  static constexpr const char* FirstInitGAPrefKey = "FirstInitGAPrefKey";
  static constexpr const char* Level = "Level_";
  // At least three digits, zero-padded.
  static constexpr const char* LevelFormat = "D3";
  static constexpr const char* RemoteKey = "Paving";

  // Sends a design event, then logs "===>GADesignEvent:" and the name.
  static void NewDesignEvent(std::string_view eventName);
  // Sends a progression event named "Level_" and the zero-padded progress, then logs it.
  static void NewProgressionEvent(engine::ProgressionStatus progressionStatus, int progress);
  // Logs the remote value under "Paving".
  static void FetchRemoteValue();

protected:
  void Start() override;
};
