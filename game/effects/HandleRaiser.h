#pragma once
// HandleRaiser: a demo driver that raises one of its editor's "use" handles every `interval`
// seconds, so the edited mesh changes: the handle's own small step up, then `pull` more outward
// from the mesh's centre (in the editor's space), so a person looking from above sees it stretch.

#include "engine/core/Component.h"

class HandleRaiser : public engine::MonoBehaviour {
public:
  float interval = 1.0f;
  float pull = 0.0f;

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Update() override;

private:
  float timer = 0.0f;
};
