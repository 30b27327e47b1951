/*
 * Chains tweens on one text: a 0.2 s fade-in, then a 0.8 s fade-out alongside a 1.2 s rise, so the
 * callback comes about 1.4 s after the call.
 */
#include "game/ui/windows/TweenExtend.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace {
// The text's alpha from where it is to `alpha`.
engine::Tween FadeText(const engine::Ref<engine::TextMesh>& text, float alpha, float duration) {
  return engine::Tweens::To(text->color().a, alpha, duration, [text](float a) {
    if (!text) return;
    engine::Color color = text->color();
    color.a = a;
    text->SetColor(color);
  });
}
}  // namespace

void TweenExtend::FlyText(engine::TextMesh* text, std::string txt, engine::Vec3 startPos,
                          std::function<void()> callback) {
  if (!text) return;
  text->SetText(std::move(txt));
  text->transform()->SetLocalPosition(startPos);
  engine::Ref<engine::TextMesh> ref(text);
  FadeText(ref, 1.0f, 0.2f).OnComplete([ref, startPos, callback] {
    // A text that is gone by the end of the fade-in stops the chain here, and the callback is not
    // called.
    if (!ref) return;
    FadeText(ref, 0.0f, 0.8f);
    engine::Tweens::LocalMoveY(ref->transform(), startPos.y + 3.0f, 1.2f).OnComplete([ref, startPos, callback] {
      if (ref) ref->transform()->SetLocalPosition(startPos);
      if (callback) callback();
    });
  });
}
