/*
 * Turns a held press into a row of payments toward one upgrade level. A press registers the button
 * for updates; each paying tick raises `value`, stores it and hands the step to
 * MainPanel::CostCurrency, whose callback leads to OnStepLanded. The ring follows `value` at once,
 * while the number waits for the landing. The landing that finds the requirement met clears
 * `value` and raises the upgrade.
 */
#include "game/ui/windows/PixelUpgradeBtn.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/MissingSprite.h"
#include "game/characters/ClickPunchSelf.h"
#include "game/characters/RotateSelf.h"
#include "game/core/Extend.h"
#include "game/core/GameRules.h"
#include "game/core/PlayerPrefsHelp.h"
#include "game/core/UpdateExtend.h"
#include "game/economy/PixelCurrencyManager.h"
#include "game/economy/UpgradeManager.h"
#include "game/effects/GameSounds.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/windows/MainPanel.h"
#include "game/ui/windows/VibratorManager.h"

namespace {
// The editor label of an authored field.
engine::FieldInfo Label(std::string_view label) { return {label, false, {}}; }
}  // namespace

void PixelUpgradeBtn::Describe(engine::FieldVisitor& visitor) {
  MonoBehaviour::Describe(visitor);
  // "type" names the component class in templates.
  engine::Field(visitor, "upgradeType", type, Label("升级标签"));
  engine::Field(visitor, "rotateSelf", rotateSelf, Label("旋转动画"));
  engine::Field(visitor, "punchSelf", punchSelf, Label("点击缩放动画"));
  engine::Field(visitor, "fillImg", fillImg, Label("填充图片"));
  engine::Field(visitor, "upgradeImg", upgradeImg, Label("升级图片"));
  engine::SpriteField(visitor, "lockImg", lockImg, Label("上锁图片"));
  engine::SpriteField(visitor, "unlockImg", unlockImg, Label("解锁图片"));
  engine::Field(visitor, "costBg", costBg, Label("消费背景图"));
  engine::Field(visitor, "pixelRect", pixelRect, Label("消费图片"));
  engine::Field(visitor, "costValue", costValue, Label("消费金额文本"));
}

std::string PixelUpgradeBtn::ValueKey() const { return gameObject()->name() + "_Value"; }

engine::RectTransform* PixelUpgradeBtn::RectTransform() const {
  return gameObject()->GetComponent<engine::RectTransform>();
}

void PixelUpgradeBtn::Awake() {
  value = PlayerPrefsHelp::GetInt(ValueKey(), 0);
  if (punchSelf) {
    punchSelf->RegistOnDown({this, [this] { OnPress(); }});
    punchSelf->RegistOnUp({this, [this] { OnRelease(); }});
  }
  if (upgradeImg) upgradeImg->SetSprite(unlockImg.get());
}

void PixelUpgradeBtn::OnDisable() {
  // A button switched off in mid-turn starts straight the next time it is shown.
  if (rotateSelf) rotateSelf->transform()->SetLocalRotation(engine::kQuatIdentity);
}

void PixelUpgradeBtn::OnPress() { UpdateExtend::Regist(this, UpdateMode::Update); }

void PixelUpgradeBtn::OnRelease() {
  UpdateExtend::Remove(this, UpdateMode::Update);
  // Completing a level clears this flag, so one hold pays for one level at most; the release
  // allows paying again.
  isUpdate = true;
  if (fillImg) fillImg->SetFillAmount(Fraction());
}

float PixelUpgradeBtn::Fraction() const {
  // With nothing required there is no division by zero: the share is 1.
  return totalValue > 0 ? static_cast<float>(value) / static_cast<float>(totalValue) : 1.0f;
}

int PixelUpgradeBtn::UpgradeLevel() const {
  const UpgradeBase* upgrade = UpgradeManager::Instance().GetUpgrade(type);
  return upgrade ? upgrade->level() : 0;
}

void PixelUpgradeBtn::RegistOnPixelUpdate(PixelUpdateAction::CallbackType callback) {
  if (!callback) return;
  // The first call gives the listener the current state without waiting for a payment. An upgrade
  // that is not found counts as level 0, so the listener then gets -1.
  callback(UpgradeLevel() - 1, Fraction());
  onPixelUpdate += std::move(callback);
}

void PixelUpgradeBtn::SetNewCostValue(int required, bool max) {
  if (max) {
    // A requirement of 0 makes GameUpdate return before it pays anything.
    totalValue = 0;
    if (costBg) costBg->SetActive(false);
    if (fillImg) fillImg->SetFillAmount(1.0f);
    return;
  }
  totalValue = required;
  if (value < 0 || value > required) {
    // Only a damaged settings file holds a paid value outside the requirement.
    const int clamped = std::clamp(value, 0, std::max(required, 0));
    Extend::ErrorLine("{0}: stored paid value {1} is outside 0..{2}; {3} is kept", ValueKey(), value, required,
                      clamped);
    value = clamped;
    PlayerPrefsHelp::Save(ValueKey(), value);
  }
  if (costValue) costValue->SetText(std::to_string(required - value));
  if (fillImg) fillImg->SetFillAmount(Fraction());
}

void PixelUpgradeBtn::GameUpdate() {
  if (rotateSelf) rotateSelf->GameUpdate();
  if (!isUpdate) return;
  if (value >= totalValue) {
    // While a payment is still flying, the completion is left to its landing callback.
    if (totalValue > 0 && inFlight_ == 0) {
      // Fully paid with nothing on its way: the level is complete.
      value = totalValue;
      OnStepLanded();
    }
    return;
  }
  const float now = engine::Time::time();
  if (now - lastUpdateTime <= interval) return;
  // The time is taken before the checks below, so a tick that finds no pixels or no window also
  // waits out the interval.
  lastUpdateTime = now;
  const int available = PixelCurrencyManager::Instance().Currency();
  if (available <= 0) return;
  // The main window spends the pixels; without it nothing is paid.
  MainPanel* main = ORLEQ::Manager::UIManager::Instance().Get<MainPanel>();
  if (!main) return;

  const int remaining = totalValue - value;
  const int share = remaining / GameRules::Paving::steps;
  // Integer division makes the share 0 near the end, and then the whole rest is paid. With a tenth
  // per step, 95 remaining gives 9, while 9 remaining gives 0 and so all 9. If only 5 pixels are
  // carried, the step is 5.
  int step = share != 0 ? share : remaining;
  step = std::min(step, available);
  value += step;
  const float fraction = static_cast<float>(value) / static_cast<float>(totalValue);
  if (fillImg) fillImg->SetFillAmount(fraction);
  // `value`, the share and this count are all settled before the call, because a callback that
  // runs inside it may complete the level and reset `value`.
  ++inFlight_;
  main->CostCurrency(CurrencyType::Pixel, step, pixelRect.get(), {this, [this] {
                                                                    --inFlight_;
                                                                    OnStepLanded();
                                                                  }});
  if (!onPixelUpdate.Empty()) onPixelUpdate(UpgradeLevel() - 1, fraction);
  VibratorManager::Trigger(HapticTypes::Selection);
  GameSounds::Play(GameSound::Paving);
  // Stored with each payment, since the pixels have already left the container. A level left fully
  // paid but not completed is finished from this value on a later hold.
  PlayerPrefsHelp::Save(ValueKey(), value);
}

void PixelUpgradeBtn::OnStepLanded() {
  if (costValue) costValue->SetText(std::to_string(totalValue - value));
  if (value < totalValue) return;
  // The paid value is cleared and stored before Upgrade(), so that a new requirement set in answer
  // is measured from 0. With 100 left over from the old level, a requirement of 200 would show 100
  // instead of 200.
  isUpdate = false;
  value = 0;
  PlayerPrefsHelp::Save(ValueKey(), 0);
  if (UpgradeBase* upgrade = UpgradeManager::Instance().GetUpgrade(type)) upgrade->Upgrade();
}
