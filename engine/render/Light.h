#pragma once
// Light: a directional light that shades the scene's meshes. It shines along its transform's
// forward (+z); the first enabled light on an active object is the one the renderer uses, and a
// scene without one is lit from a fixed default direction, so nothing ever draws black.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Light : public Behaviour {
public:
  ~Light() override;

  // Every enabled light on an active object, in the order they were enabled.
  static const std::vector<Light*>& allLights();

  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float intensity() const { return intensity_; }
  void SetIntensity(float i) { intensity_ = i; }

  void Describe(FieldVisitor& visitor) override;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  Color color_ = Color::white;
  float intensity_ = 1.0f;
};

}  // namespace engine
