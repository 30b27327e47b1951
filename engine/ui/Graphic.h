#pragma once
// Graphic: the base of everything a canvas draws (images, texts) and of UI hit testing.
//
// A graphic lives on an object with a RectTransform under a Canvas. Its rectangle is a hit target
// for the event system while `raycastTarget` is set, the graphic is enabled and active, and no
// CanvasGroup above it turns raycasts off. `material()` is the authored material, or the graphic's
// own default material (white, shader "UI/Default") when none is set; values written to it are
// kept and read back (mask parameters and the like).

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
  ~Graphic() override;

  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  // The authored material, or this graphic's default one.
  Material* material();
  void SetMaterial(Material* material) { material_ = material; }
  // True when a material was set (authored or with SetMaterial).
  bool hasCustomMaterial() const { return static_cast<bool>(material_); }

  RectTransform* rectTransform() const;
  // The nearest canvas above (itself included); nullptr when there is none.
  Canvas* canvas() const;
  // Sizes the rectangle to the content's natural size (sprites: their pixel size); nothing by default.
  virtual void SetNativeSize() {}

  void Describe(FieldVisitor& visitor) override;

private:
  Color color_ = Color::white;
  bool raycastTarget_ = true;
  Ref<Material> material_;
  std::unique_ptr<Material> defaultMaterial_;
};

}  // namespace engine
