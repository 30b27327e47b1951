#pragma once
// HandleRaiser: a demo driver that raises one of its editor's "use" handles every `interval`
// seconds, so the edited mesh visibly changes.

#include "engine/core/Component.h"

class HandleRaiser : public engine::MonoBehaviour {
public:
  float interval = 1.0f;

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Update() override;

private:
  float timer = 0.0f;
};
