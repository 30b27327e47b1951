/*
 * Keeps the level label and the two currency counters up to date, waits for the touch that starts
 * a run, and animates currency gains and costs. Awake subscribes to the managers, so the counters
 * follow the change events rather than the flights. The Ready state registers GameUpdate, and
 * leaving Ready removes it. EarnCurrency and CostCurrency both go through Fly, which runs their
 * completion once, on the first icon to arrive or at once when nothing can fly.
 */
#include "game/ui/windows/MainPanel.h"

#include <memory>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "game/core/DeviceInfo.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/UpdateExtend.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/PixelCurrencyManager.h"
#include "game/effects/GameSounds.h"
#include "game/pixels/PixelContainer.h"
#include "game/pixels/PixelManager.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/windows/BezierPanel.h"

using ORLEQ::Manager::GameManager;
using ORLEQ::Manager::LevelManager;

void MainPanel::Awake() {
  MainPanelProp::Awake();
  LevelManager::Instance().RegistOnLevelChangeAction({this, [this](int level) { OnLevelChange(level); }});
  GameManager::Instance()->RegistStateAction(GameState::Ready, {this, [this] { OnLevelStart(); }});
  // The first touch is watched for only while the level waits for it; a run started or ended by
  // other means stops the watch, so that a later press does not take a tick from whoever follows.
  GameManager::Instance()->RegistOnStateChangeAction({this, [this](GameState state) {
                                                        if (state != GameState::Ready)
                                                          UpdateExtend::Remove(this, UpdateMode::Update);
                                                      }});
  MoneyManager::Instance().RegistOnCurrencyChangeAction({this, [this](int value) { OnMoneyChange(value); }});
  PixelCurrencyManager::Instance().RegistOnCurrencyChangeAction({this, [this](int value) { OnPixelChange(value); }});
}

void MainPanel::OnLevelChange(int level) {
  if (!LevelTxt) return;
  if (DeviceInfo::CurrentDevice() == DeviceInfo::DeviceType::Ads) LevelTxt->gameObject()->SetActive(false);
  // Levels count from 0, so level 0 is shown as "Level 1".
  LevelTxt->SetText(fmt::format("Level {0}", level + 1));
}

void MainPanel::OnLevelStart() {
  engine::Vec2 hint(0.0f);
  // Level 0 keeps the hint at the anchor itself; later levels raise it.
  if (LevelManager::Instance().Level() > 0) {
    const DeviceInfo::DeviceType device = DeviceInfo::CurrentDevice();
    const bool tall = device == DeviceInfo::DeviceType::iPad || device == DeviceInfo::DeviceType::Ads;
    // On iPad and Ads devices the offset shrinks as the screen gets taller: a height of 2668 gives
    // f = 0.5 and a hint at y = 125. Other devices use 250.
    const float f = tall ? 1334.0f / static_cast<float>(engine::Screen::height()) : 1.0f;
    hint = {0.0f, 250.0f * f};
  }
  if (TipRect) {
    TipRect->SetAnchoredPosition(hint);
    TipRect->gameObject()->SetActive(true);
  }
  UpdateExtend::Regist(this, UpdateMode::Update);
}

void MainPanel::GameUpdate() {
  if (!engine::Input::GetMouseButtonDown(0)) return;
  // A press that leaves a UI object selected belongs to that control and must not start the run.
  if (const engine::EventSystem* events = engine::EventSystem::current(); events && events->currentSelectedGameObject())
    return;
  // After level 0, presses below a third of the screen height are ignored: at a height of 1334 the
  // limit is 444, so a press at y = 400 does not start the run. Level 0 accepts a press at any
  // height.
  if (LevelManager::Instance().Level() != 0 &&
      engine::Input::mousePosition().y < static_cast<float>(engine::Screen::height() / 3))
    return;
  GameManager::Instance()->Switch(GameState::Playing);
  if (TipRect) TipRect->gameObject()->SetActive(false);
  UpdateExtend::Remove(this, UpdateMode::Update);
}

void MainPanel::Punch(engine::Tween& tween, const engine::Text* counter) {
  // Finishes a punch that is still running, so the counter is back at its normal scale before the
  // next one. Otherwise quick changes in a row would punch from an already enlarged scale.
  tween.Kill(true);
  if (!counter) return;
  tween = engine::Tweens::PunchScale(counter->transform(), engine::Vec3(0.1f), 0.3f, 10, 1.0f);
}

void MainPanel::OnMoneyChange(int value) {
  if (MoneyCount) MoneyCount->SetText(fmt::format("$ {0}", value));
  Punch(moneyTween, MoneyCount.get());
}

void MainPanel::OnPixelChange(int value) {
  if (PixelCount) PixelCount->SetText(fmt::format("{0}", value));
  Punch(pixelTween, PixelCount.get());
}

// Launches the icons and reports only the first arrival. onFirstArrival is called without a check,
// so it must not be empty.
void MainPanel::Fly(CurrencyType type, engine::Vec2 anchorPos, engine::Transform* target, int count,
                    engine::Callback<void()> onFirstArrival) {
  BezierPanel* bezier = ORLEQ::Manager::UIManager::Instance().Get<BezierPanel>();
  // With no panel or no target the completion still runs, now and synchronously, so the currency
  // change is not lost with the animation.
  if (!bezier || !target) {
    onFirstArrival();
    return;
  }
  // The flag is shared on the heap because the callback runs for several icons and after this
  // function has returned; copies of the callback must see the same flag.
  auto arrived = std::make_shared<bool>(false);
  bezier->ShowBezier(
      fmt::format("{0}Tween", CurrencyTypeName(type)), anchorPos, target, count, 1,
      [arrived, onFirstArrival] {
        if (*arrived) return;
        *arrived = true;
        onFirstArrival();
      },
      1.0f);
}

void MainPanel::EarnCurrency(CurrencyType type, int value, engine::Vec2 originPosition,
                             engine::Callback<void()> onTweenEnd) {
  engine::RectTransform* target = type == CurrencyType::Money ? MoneyRect.get() : PixelRect.get();
  // The whole value is credited on the first arrival, not in shares per icon. The callback
  // captures no panel pointer, so the credit itself does not need this panel to be alive.
  Fly(type, originPosition, target, value, [type, value, onTweenEnd] {
    if (type == CurrencyType::Pixel) {
      if (PixelContainer* container = PixelCurrencyManager::Instance().Container()) container->AddPiece(value);
    } else {
      MoneyManager::Instance().Earn(value);
      GameSounds::Play(GameSound::Coin);
    }
    // Runs after the credit, so the caller's action already sees the new balance.
    if (onTweenEnd) onTweenEnd();
  });
}

void MainPanel::CostCurrency(CurrencyType type, int value, engine::RectTransform* target,
                             engine::Callback<void()> onTweenEnd) {
  const engine::RectTransform* source = type == CurrencyType::Pixel ? PixelRect.get() : MoneyRect.get();
  const engine::Vec3 world = source ? source->position() : engine::kVecZero;
  // Pixels leave the container before the flight starts, while money is deducted only when the
  // first icon arrives. The callback below therefore handles Money alone.
  if (type == CurrencyType::Pixel) {
    PixelContainer* container = PixelCurrencyManager::Instance().Container();
    // A missing container skips the loop, and a turn that yields no piece recycles nothing.
    for (int i = 0; container && i < value; ++i)
      if (PixelPiece* piece = container->GetPiece()) PixelManager::Instance().RecyclePiece(piece);
  }
  // Fly expects a position relative to a panel, so the counter's world position is converted into
  // this panel's local space. Without a counter the world origin is converted instead.
  const engine::Vec3 local = transform()->InverseTransformPoint({world.x, world.y, 0.0f});
  Fly(type, {local.x, local.y}, target, value, [type, value, onTweenEnd] {
    // A cost is booked as a negative earning, so it goes through the same manager call as a gain.
    if (type == CurrencyType::Money) MoneyManager::Instance().Earn(-value);
    if (onTweenEnd) onTweenEnd();
  });
}
