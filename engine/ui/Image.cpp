/*
 * Converts sprite pixels to canvas units and exposes the image's settings to field visitors. The
 * ratio from pixelsPerUnit() drives SetNativeSize(), which reads the sprite and canvas as they are
 * at the call, so a later sprite change needs another call.
 */
#include "engine/ui/Image.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MissingSprite.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

float Image::pixelsPerUnit() const {
  const Sprite* s = sprite_.get();
  const Canvas* c = canvas();
  const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
  // With 200 pixels per unit on the sprite and a reference of 100 the ratio is 2, so
  // SetNativeSize() makes a 64-pixel side 32 units long. Without a sprite, or with a reference of
  // 0 or less, it is 1.
  return s && reference > 0.0f ? s->pixelsPerUnit / reference : 1.0f;
}

void Image::SetNativeSize() {
  const Sprite* s = sprite_.get();
  RectTransform* rt = rectTransform();
  const float ppu = pixelsPerUnit();
  if (!s || !rt || ppu <= 0.0f) return;
  rt->SetSizeDelta(Vec2(s->rect.width, s->rect.height) / ppu);
}

void Image::Describe(FieldVisitor& v) {
  Graphic::Describe(v);
  SpriteField(v, "sprite", sprite_);
  Field(v, "imageType", type_);  // "type" names the component class in templates
  Field(v, "fillMethod", fillMethod_);
  Field(v, "fillOrigin", fillOrigin_);
  Field(v, "fillClockwise", fillClockwise_);
  Field(v, "fillAmount", fillAmount_);
  Field(v, "preserveAspect", preserveAspect_);
}

}  // namespace engine
