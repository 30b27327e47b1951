#pragma once
// ShowFps: a frame-rate readout in the debug overlay.

#include "engine/core/Component.h"
#include "engine/core/Gui.h"

class ShowFps : public engine::MonoBehaviour {
public:
  // The label's text style; large and red by default so it reads over any scene.
  engine::GuiStyle style{.fontSize = 60, .textColor = engine::Color::red};

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void OnGUI() override;
};
