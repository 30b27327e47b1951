#pragma once
// CoinTweenPanel: the coin-flight package's panel. It flies 20 coins carrying an amount between
// them (the remainder rides on coin 0, the slowest, so the caller's action runs with the last
// landing) or one coin carrying it all, and tells `onReceivedCoin` what each landing coin brings.
// Coins are reused once they are inactive; missing ones are made from `coinTweenPrefab`.

#include <vector>

#include "engine/base/Delegate.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Math.h"
#include "engine/ui/Canvas.h"

namespace Brisko::CoinTween {

class CoinTween;

class CoinTweenPanel : public engine::MonoBehaviour {
public:
  engine::Delegate<void(int)> onReceivedCoin;

  void ShowCoins(engine::Vec2 anchorPos, engine::Transform* targetTrans, int coinAmount, int type,
                 engine::Callback<void()> onComplete = {}, float duration = 1.0f);
  void ShowCoins(engine::Vec3 startPos, engine::Transform* targetTrans, int coinAmount, int type,
                 engine::Callback<void()> onComplete = {}, float duration = 1.0f);
  CoinTween* ShowSingleCoin(engine::Vec2 anchorPos, engine::Transform* targetTrans, int coinAmount, int type,
                            float acce, engine::Callback<void()> onComplete = {}, float duration = 1.0f);
  CoinTween* ShowSingleCoin(engine::Vec3 startPos, engine::Transform* targetTrans, int coinAmount, int type, float acce,
                            engine::Callback<void()> onComplete = {}, float duration = 1.0f);
  void IncreaseCoin(int coin);
  engine::Vec3 GetBezierPosByType(int typeIndex) const;

  // Every coin the panel owns, in the order it took or made them.
  std::vector<CoinTween*> Coins() const;

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;

private:
  // `count` coins: inactive ones first, then new copies of the coin template.
  std::vector<CoinTween*> GetTweenList(int count);
  void OnTweenCompleted(int index, int finalCoin, int timeCoin, const engine::Callback<void()>& returnAction);
  engine::Vec3 StartFromAnchor(engine::Vec2 anchorPos);

  engine::Ref<engine::GameObject> coinTweenPrefab;
  engine::Ref<engine::Transform> tweenParentTrans;
  std::vector<engine::Ref<CoinTween>> coinTweens;
  engine::Ref<engine::RectTransform> tempRect;
  engine::RenderMode canvasRenderMode = engine::RenderMode::ScreenSpaceOverlay;
  engine::Ref<engine::Transform> bezierControlPoint;
};

}  // namespace Brisko::CoinTween
