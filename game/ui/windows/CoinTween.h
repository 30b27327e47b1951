#pragma once
// CoinTween: one coin of the coin-flight package. It curves to its target (whose position is read
// every frame), runs its landing action once, grows and fades out, and is deactivated for reuse.

#include "engine/base/Delegate.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/ui/Image.h"

namespace Brisko::CoinTween {

class CoinTween : public engine::MonoBehaviour {
public:
  void Move(int index, engine::Vec3 startPos, engine::Vec3 midPos, engine::Transform* targetTrans, float accelerate,
            engine::Callback<void()> onComplete, float tweenDuration);

  int Index() const { return index; }

protected:
  void Awake() override;
  void Update() override;

private:
  float tweenTimer = 0.0f;
  float tweenDuration = 0.0f;
  engine::Vec3 startPos{0.0f};
  engine::Vec3 midPos{0.0f};
  engine::Ref<engine::Transform> targetTrans;
  int index = 0;
  engine::Ref<engine::Image> image;
  engine::Callback<void()> onComplete;  // its owner (the panel) may go before the coin lands
  float accelerate = -1.0f;
  // Between Move and the landing; a flight of duration 0 still lands once.
  bool flying_ = false;
};

}  // namespace Brisko::CoinTween
