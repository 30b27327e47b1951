#pragma once
// FBInitializer: starts the social SDK when created and switches on its advertiser tracking and
// automatic app-event logging. A failed start is only logged.

#include "engine/core/Component.h"

class FBInitializer : public engine::MonoBehaviour {
protected:
  void Awake() override;
};
