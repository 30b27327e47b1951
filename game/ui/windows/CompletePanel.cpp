/*
 * Takes the player from the Complete state to the next level. Show grows shinRect, counts the
 * reward up and then reveals the button; OnCompleteLevel hands the counted sum to MainPanel and
 * advances when its callback comes. The count writes rewardCount and the click pays it out, so the
 * button must stay hidden until the count has finished.
 */
#include "game/ui/windows/CompletePanel.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/effects/GameSounds.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/windows/MainPanel.h"
#include "game/ui/windows/VibratorManager.h"

namespace {
void SetActive(const engine::Component* component, bool on) {
  if (component) component->gameObject()->SetActive(on);
}
}  // namespace

void CompletePanel::Awake() {
  CompletePanelProp::Awake();
  if (CompleteBtn) CompleteBtn->onClick += {this, [this] { OnCompleteLevel(); }};
  ORLEQ::Manager::GameManager::Instance()->RegistStateAction(GameState::Complete, {this, [this] { Show(); }});
  Hide();
  // Hide leaves the button alone, so it is switched off separately here and in OnCompleteLevel.
  SetActive(CompleteBtn, false);
}

void CompletePanel::Show() {
  CompletePanelProp::Show();
  GameSounds::Play(GameSound::LevelComplete);
  const auto count = [this] {
    const int reward = Reward(ORLEQ::Manager::LevelManager::Instance().Level());
    engine::Tweens::To(rewardCount, reward, 0.3f,
                       {this,
                        [this](int value) {
                          VibratorManager::Trigger(HapticTypes::LightImpact);
                          rewardCount = value;
                          if (EarnValue) EarnValue->SetText(fmt::format("+ {0}", value));
                        }})
        .OnComplete({this, [this] { SetActive(CompleteBtn, true); }});
  };
  // Without the rectangle there is no tween to wait for, so the count starts directly; otherwise
  // the button would not appear.
  if (!shinRect) {
    count();
    return;
  }
  engine::Tweens::Scale(shinRect.get(), engine::kVecOne, 0.3f).SetEase(engine::Ease::OutBack).OnComplete({this, count});
}

void CompletePanel::Hide() {
  CompletePanelProp::Hide();
  // The next count starts from this value, and the next Show grows shinRect from the zero scale
  // set below.
  rewardCount = 0;
  if (shinRect) shinRect->SetLocalScale(engine::kVecZero);
}

void CompletePanel::OnCompleteLevel() {
  // Hidden before the flight starts, so further presses cannot start a second payout while the
  // icons are in the air.
  SetActive(CompleteBtn, false);
  MainPanel* main = ORLEQ::Manager::UIManager::Instance().Get<MainPanel>();
  const auto advance = [this] {
    ORLEQ::Manager::LevelManager::Instance().NextLevel();
    Hide();
  };
  // Without a MainPanel no callback would come, so the level advances directly.
  if (!main) {
    advance();
    return;
  }
  main->EarnCurrency(CurrencyType::Money, rewardCount, MoneyRect ? MoneyRect->anchoredPosition() : engine::Vec2(0.0f),
                     {this, advance});
}
