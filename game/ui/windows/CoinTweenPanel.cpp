/*
 * Splits an amount over a batch of coins, or gives it to one coin, and reports each share through
 * onReceivedCoin as the coin lands. The Vec2 overloads turn an anchor position into a world
 * position and pass it to the Vec3 ones, which take coins from GetTweenList and launch them with
 * Move. A coin's active state is its only sign of being in use. If no coin can be had, the amount
 * is reported at once, so it does not depend on the animation.
 */
#include "game/ui/windows/CoinTweenPanel.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Instantiate.h"
#include "game/core/Extend.h"
#include "game/ui/windows/BezierPath.h"
#include "game/ui/windows/CoinTween.h"

namespace Brisko::CoinTween {

void CoinTweenPanel::Describe(engine::FieldVisitor& visitor) {
  MonoBehaviour::Describe(visitor);
  engine::Field(visitor, "coinTweenPrefab", coinTweenPrefab);
}

void CoinTweenPanel::Awake() {
  // Passing true includes inactive children, which are the ones GetTweenList can hand out.
  for (CoinTween* coin : GetComponentsInChildren<CoinTween>(true)) coinTweens.emplace_back(coin);
  tweenParentTrans = transform()->Find("Coins");
  bezierControlPoint = transform()->Find("BezierControlPoint");
  if (const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>(true))
    canvasRenderMode = canvas->renderMode();
  if (engine::Transform* temp = transform()->Find("TempRect"))
    tempRect = temp->gameObject()->GetComponent<engine::RectTransform>();
}

std::vector<CoinTween*> CoinTweenPanel::Coins() const {
  std::vector<CoinTween*> coins;
  // A coin destroyed elsewhere leaves an empty reference in the list, which is skipped here.
  for (const engine::Ref<CoinTween>& coin : coinTweens)
    if (coin) coins.push_back(coin.get());
  return coins;
}

// Listing an inactive coin does not reserve it: until Move activates it, another call would return
// the same coin. The result may be shorter than count when the template fails, so callers must
// check its size.
std::vector<CoinTween*> CoinTweenPanel::GetTweenList(int count) {
  std::vector<CoinTween*> list;
  for (const engine::Ref<CoinTween>& coin : coinTweens) {
    if (static_cast<int>(list.size()) >= count) break;
    if (coin && !coin->gameObject()->activeInHierarchy()) list.push_back(coin.get());
  }
  while (static_cast<int>(list.size()) < count) {
    engine::GameObject* made = coinTweenPrefab ? engine::Instantiate(coinTweenPrefab.get()) : nullptr;
    CoinTween* coin = made ? made->GetComponent<CoinTween>() : nullptr;
    // The list would not grow on a bad template, so the loop has to stop here or it would never
    // end.
    if (!coin) {
      Extend::ErrorLine(gameObject()->name() + ": the coin template carries no CoinTween");
      if (made) Extend::Destory(made);
      break;
    }
    Extend::SetParent(made, tweenParentTrans ? tweenParentTrans.get() : transform(), true);
    // New copies join the owned list, so later calls can reuse them after they have landed.
    coinTweens.emplace_back(coin);
    list.push_back(coin);
  }
  return list;
}

// Lets the layout do the conversion: tempRect is moved to the anchored position and its world
// position is read back. Each call moves it again, so only the returned value is worth keeping.
engine::Vec3 CoinTweenPanel::StartFromAnchor(engine::Vec2 anchorPos) {
  if (!tempRect) return transform()->position();
  tempRect->SetAnchoredPosition(anchorPos);
  return tempRect->position();
}

void CoinTweenPanel::ShowCoins(engine::Vec2 anchorPos, engine::Transform* targetTrans, int coinAmount, int type,
                               engine::Callback<void()> onComplete, float duration) {
  ShowCoins(StartFromAnchor(anchorPos), targetTrans, coinAmount, type, std::move(onComplete), duration);
}

void CoinTweenPanel::ShowCoins(engine::Vec3 startPos, engine::Transform* targetTrans, int coinAmount, int type,
                               engine::Callback<void()> onComplete, float duration) {
  const std::vector<CoinTween*> list = GetTweenList(20);
  const int n = static_cast<int>(list.size());
  if (n == 0) {
    // No coin to fly (the template has been reported): the amount still arrives, all at once.
    OnTweenCompleted(0, coinAmount, 0, onComplete);
    return;
  }
  const int timeCoin = coinAmount / n;
  // With 20 coins, an amount of 105 gives timeCoin 5 and finalCoin 5 + 5 = 10, and 19 × 5 + 10 =
  // 105. An amount of 7 gives timeCoin 0, so coin 0 brings all 7.
  const int finalCoin = timeCoin + coinAmount % n;
  for (int i = 0; i < n; ++i) {
    // The middle point is drawn anew for each coin, which spreads the paths. The -1 selects the
    // speed by index that makes coin 0 land last.
    list[i]->Move(
        i, startPos, GetBezierPosByType(type), targetTrans, -1.0f,
        {this, [this, i, finalCoin, timeCoin, onComplete] { OnTweenCompleted(i, finalCoin, timeCoin, onComplete); }},
        duration);
  }
}

CoinTween* CoinTweenPanel::ShowSingleCoin(engine::Vec2 anchorPos, engine::Transform* targetTrans, int coinAmount,
                                          int type, float acce, engine::Callback<void()> onComplete, float duration) {
  return ShowSingleCoin(StartFromAnchor(anchorPos), targetTrans, coinAmount, type, acce, std::move(onComplete),
                        duration);
}

CoinTween* CoinTweenPanel::ShowSingleCoin(engine::Vec3 startPos, engine::Transform* targetTrans, int coinAmount,
                                          int type, float acce, engine::Callback<void()> onComplete, float duration) {
  const std::vector<CoinTween*> list = GetTweenList(1);
  if (list.empty()) {
    // Without a coin the amount and the caller's action are still delivered, before this call
    // returns null.
    IncreaseCoin(coinAmount);
    if (onComplete) onComplete();
    return nullptr;
  }
  CoinTween* coin = list.front();
  // The index is 0, so an acce of -1 gives a speed factor of exactly 1.
  coin->Move(0, startPos, GetBezierPosByType(type), targetTrans, acce,
             {this,
              [this, coinAmount, onComplete] {
                IncreaseCoin(coinAmount);
                if (onComplete) onComplete();
              }},
             duration);
  return coin;
}

void CoinTweenPanel::OnTweenCompleted(int index, int finalCoin, int timeCoin,
                                      const engine::Callback<void()>& returnAction) {
  if (index != 0) {
    IncreaseCoin(timeCoin);
    return;
  }
  IncreaseCoin(finalCoin);
  if (returnAction) returnAction();
}

void CoinTweenPanel::IncreaseCoin(int coin) {
  if (!onReceivedCoin.Empty()) onReceivedCoin(coin);
}

engine::Vec3 CoinTweenPanel::GetBezierPosByType(int typeIndex) const {
  const engine::Vec3 center = bezierControlPoint ? bezierControlPoint->position() : transform()->position();
  return BezierPath::MiddlePoint(center, canvasRenderMode, typeIndex);
}

}  // namespace Brisko::CoinTween
