/*
 * Brings up the social SDK in Awake and reports the app as active, at once if the SDK is already
 * initialized and otherwise from the callback of Init.
 */
#include "game/services/FBInitializer.h"

#include "engine/math/Color.h"
#include "engine/services/Social.h"
#include "game/core/Extend.h"

void FBInitializer::Awake() {
  engine::Social* social = engine::Social::Current();
  if (!social) return;
  if (social->IsInitialized()) {
    social->ActivateApp();
    return;
  }
  social->Init([] {
    // Fetched again because the callback may run after Awake has returned.
    engine::Social* sdk = engine::Social::Current();
    if (!sdk) return;
    sdk->SetAdvertiserTrackingEnabled(true);
    sdk->SetAutoLogAppEventsEnabled(true);
    if (sdk->IsInitialized()) sdk->ActivateApp();
    else Extend::Log(Extend::Colorful("Failed to Initialize the Facebook SDK", engine::Color::red));
  });
}
