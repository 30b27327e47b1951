#pragma once
// UiModule: steps the UI once per frame — root canvas layouts before the Update pass (with the
// event system's pointer processing right after) and again after the LateUpdate pass, so canvases
// follow screen and camera changes. Made on first use by any enabled canvas or event system.

#include "engine/core/EngineModule.h"

namespace engine {

class UiModule : public EngineModule {
public:
  // Makes sure the current runtime steps the UI; nothing without a runtime.
  static void EnsureRunning();

  void BeforeUpdate() override;
  void AfterLateUpdate() override;
};

}  // namespace engine
