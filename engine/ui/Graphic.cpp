/*
 * Supplies the material, rectangle and canvas lookups that drawable UI elements share.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace engine {

Graphic::~Graphic() = default;

Material* Graphic::material() {
  if (Material* authored = material_.get()) return authored;
  // Made on first use and then kept, so values written to it survive a period with an authored
  // material set.
  if (!defaultMaterial_) {
    defaultMaterial_ = std::make_unique<Material>("UI/Default");
    defaultMaterial_->SetName("Default UI Material");
  }
  return defaultMaterial_.get();
}

// Null when the object has a plain Transform, so callers must check.
RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

void Graphic::Describe(FieldVisitor& v) {
  Field(v, "color", color_);
  Field(v, "raycastTarget", raycastTarget_);
  Field(v, "material", material_);
}

}  // namespace engine
