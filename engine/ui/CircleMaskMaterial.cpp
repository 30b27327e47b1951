/*
 * Creates the mask material with its starting values and evaluates its opacity from the same
 * stored values.
 */
#include "engine/ui/CircleMaskMaterial.h"

namespace engine {

std::unique_ptr<Material> CircleMaskMaterial::Create() {
  auto material = std::make_unique<Material>(std::string(kShader));
  material->SetColor(Color{0.0f, 0.0f, 0.0f, 0.7f});
  material->SetVector(kCenter, Vec4(0.0f));
  material->SetFloat(kSlider, 0.0f);
  return material;
}

float CircleMaskMaterial::Opacity(const Material& material, Vec2 canvasPoint) {
  const Vec4 center = material.GetVector(kCenter);
  const float radius = material.GetFloat(kSlider);
  // With radius 0 the exact centre point still counts as inside, since its distance 0 equals the
  // radius.
  if (Distance(canvasPoint, Vec2(center.x, center.y)) <= radius) return 0.0f;
  return material.color().a;
}

}  // namespace engine
