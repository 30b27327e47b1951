#pragma once
// CameraBehaviour: a component of the main camera ticked by the update dispatcher in the phase
// `mode`, for exactly as long as it is enabled. `mode` must not change while it is enabled.

#include "engine/core/Component.h"
#include "game/core/IUpdate.h"
#include "game/core/UpdateMode.h"

class CameraBehaviour : public engine::MonoBehaviour, public IUpdate {
public:
  UpdateMode mode = UpdateMode::Update;

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void OnEnable() override;
  void OnDisable() override;
};
