/*
 * Slides the row of upgrade buttons in and out with the game state and passes money changes on to
 * the buttons. Awake subscribes to the money and to the Ready and Playing states; those callbacks
 * run Show, Hide or the shared refresh delegate. Show and Hide share two tween handles, so each
 * stops the running tweens before it starts its own.
 */
#include "game/ui/windows/UpgradePanel.h"

#include "engine/core/Application.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/economy/MoneyManager.h"
#include "game/ui/windows/ChildLayout.h"
#include "game/ui/windows/UpgradeButton.h"

// Defined here because the header only declares UpgradeButton, and destroying the list of
// unique_ptr needs the full type.
UpgradePanel::UpgradePanel() = default;
UpgradePanel::~UpgradePanel() = default;

void UpgradePanel::Awake() {
  UpgradePanelProp::Awake();
  MoneyManager::Instance().RegistOnCurrencyChangeAction({this, [this](int) {
                                                           if (!onUpdatePanel.Empty()) onUpdatePanel();
                                                         }});
  auto& game = *ORLEQ::Manager::GameManager::Instance();
  game.RegistStateAction(GameState::Ready, {this, [this] {
                                              if (ORLEQ::Manager::LevelManager::Instance().Level() <= 0) Hide();
                                              else Show();
                                            }});
  game.RegistStateAction(GameState::Playing, {this, [this] { Hide(); }});
  // Parks the row one screen width to the right, so the first Show slides it in from there.
  if (Rect) Rect->SetAnchoredPosition({static_cast<float>(engine::Screen::width()), 0.0f});
}

void UpgradePanel::StopSlide() {
  // A slide out still running would close the row at its end.
  slideTween_.Kill();
  fadeTween_.Kill();
}

void UpgradePanel::Show() {
  StopSlide();
  UpgradePanelProp::Show();
  if (Rect) slideTween_ = engine::Tweens::LocalMoveX(Rect.get(), 0.0f, 1.0f).SetEase(engine::Ease::OutBack);
  if (BtnsCanvasGroup) fadeTween_ = engine::Tweens::Fade(BtnsCanvasGroup.get(), 1.0f, 1.0f);
}

void UpgradePanel::Hide() {
  StopSlide();
  if (Rect) {
    slideTween_ = engine::Tweens::LocalMoveX(Rect.get(), static_cast<float>(engine::Screen::width()), 1.0f)
                      .SetEase(engine::Ease::OutBack)
                      .OnComplete({this, [this] { UpgradePanelProp::Hide(); }});
  } else {
    // With no row to slide, no tween end would close the panel, so it closes at once.
    UpgradePanelProp::Hide();
  }
  if (BtnsCanvasGroup) fadeTween_ = engine::Tweens::Fade(BtnsCanvasGroup.get(), 0.0f, 1.0f);
}

void UpgradePanel::RegistUpgradeButton(UpgradeBase* abilityBase) {
  // The button's constructor looks this panel up and calls RegistOnUpdatePanelAction before the
  // button is in buttons_.
  auto button = std::make_unique<UpgradeButton>(ButtonRoot.get(), abilityBase);
  if (engine::Transform* t = button->transform())
    if (auto* rect = t->gameObject()->GetComponent<engine::RectTransform>()) MatchableList.emplace_back(rect);
  buttons_.push_back(std::move(button));
  ChildLayout::CenteredRow(ButtonRoot.get(), kButtonSpacing);
}

void UpgradePanel::RegistOnUpdatePanelAction(engine::Delegate<void()>::CallbackType callback) {
  if (!callback) return;
  // Called before the move below, which may leave `callback` empty.
  callback();
  onUpdatePanel += std::move(callback);
}
