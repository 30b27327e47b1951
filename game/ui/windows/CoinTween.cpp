/*
 * Flies one coin along a curve whose end follows a moving target. Move stores the flight and shows
 * the coin, Update steps it, and the landing runs the action before the closing effects. The coin
 * is free for CoinTweenPanel again only once the fade has deactivated it.
 */
#include "game/ui/windows/CoinTween.h"

#include "engine/core/GameObject.h"
#include "game/ui/windows/BezierPath.h"
#include "game/ui/windows/ZuTweenExtension.h"

namespace Brisko::CoinTween {

void CoinTween::Awake() { image = gameObject()->GetComponent<engine::Image>(); }

void CoinTween::Move(int index_, engine::Vec3 startPos_, engine::Vec3 midPos_, engine::Transform* targetTrans_,
                     float accelerate_, engine::Callback<void()> onComplete_, float tweenDuration_) {
  index = index_;
  startPos = startPos_;
  midPos = midPos_;
  targetTrans = targetTrans_;
  accelerate = accelerate_;
  onComplete = std::move(onComplete_);
  tweenDuration = tweenDuration_;
  gameObject()->SetActive(true);
  // An earlier landing left this coin transparent and at twice its size, so colour and scale are
  // both reset before it flies again.
  if (image) image->SetColor(engine::Color::white);
  transform()->SetLocalScale(engine::kVecOne);
  transform()->SetPosition(startPos);
  tweenTimer = 0.0f;
  flying_ = true;
}

void CoinTween::Update() {
  if (!flying_) return;
  // A target gone mid-flight ends the flight where the coin is.
  const engine::Vec3 end = targetTrans ? targetTrans->position() : transform()->position();
  engine::Vec3 position;
  const bool landed = BezierPath::Step(tweenTimer, tweenDuration, index, accelerate, startPos, midPos, end, position);
  transform()->SetPosition(position);
  if (!landed) return;
  flying_ = false;
  if (onComplete) onComplete();
  ZuTweenExtension::ZuTweenDoScale(transform(), {2.0f, 2.0f, 2.0f}, 0.3f);
  engine::Ref<engine::GameObject> self(gameObject());
  // Growing and fading run side by side for 0.3 s, and the fade alone carries the deactivation.
  ZuTweenExtension::ZuTweenDoFade(transform(), 0.0f, 0.3f)->OnComplete([self] {
    if (self) self->SetActive(false);
  });
}

}  // namespace Brisko::CoinTween
