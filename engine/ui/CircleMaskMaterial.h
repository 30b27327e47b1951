#pragma once
// CircleMaskMaterial: the material of a darkening full-screen image with a round see-through hole,
// the highlight of a tutorial. Shader "UI/CircleMask"; its values:
//   "_Color"  the darkening tint (its alpha is the mask's opacity),
//   "_Center" vector, the hole's centre (x, y) in canvas units of the canvas's root rectangle, z and w 0,
//   "_Slider" float, the hole's radius in the same units.
// Opacity() is the shader's rule, for a renderer to draw and for tests to read.

#include <memory>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/render/Material.h"

namespace engine {

class CircleMaskMaterial {
public:
  static constexpr std::string_view kShader = "UI/CircleMask";
  static constexpr std::string_view kCenter = "_Center";
  static constexpr std::string_view kSlider = "_Slider";

  // A mask material: translucent black, the hole closed (radius 0) at the origin.
  static std::unique_ptr<Material> Create();
  // The mask's opacity at a canvas point: 0 inside the hole (its rim included), the tint's alpha
  // elsewhere.
  static float Opacity(const Material& material, Vec2 canvasPoint);
};

}  // namespace engine
