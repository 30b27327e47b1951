/*
 * Shows the fail window on the Fail state and leads back to Ready. Awake collects the children of
 * FXParent and switches them off; Show picks one, pops it in and reveals the button when the tween
 * ends. curFX remembers the choice so that Hide can reset it.
 */
#include "game/ui/windows/FailPanel.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/effects/GameSounds.h"

void FailPanel::Awake() {
  FailPanelProp::Awake();
  if (FailBtn) FailBtn->onClick += {this, [this] { OnFiled(); }};
  ORLEQ::Manager::GameManager::Instance()->RegistStateAction(GameState::Fail, {this, [this] { Show(); }});
  FailPanelProp::Hide();
  if (FailBtn) FailBtn->gameObject()->SetActive(false);
  if (!FXParent) return;
  for (engine::Transform* fx : FXParent->children()) {
    failFXs.emplace_back(fx);
    fx->SetLocalScale(engine::kVecZero);
    fx->gameObject()->SetActive(false);
  }
}

void FailPanel::ShowButton() {
  if (FailBtn) FailBtn->gameObject()->SetActive(true);
}

void FailPanel::Show() {
  FailPanelProp::Show();
  GameSounds::Play(GameSound::LevelFailed);
  // Without an effect there is nothing to pop in; the retry button must still come.
  if (failFXs.empty()) {
    ShowButton();
    return;
  }
  // The index relies on the integer Range leaving out its upper bound: 3 effects give 0, 1 or 2.
  curFX = failFXs[engine::Random::Shared().Range(0, static_cast<int>(failFXs.size()))];
  // The chosen effect may have been destroyed since Awake; the button then shows without waiting
  // for a tween.
  if (!curFX) {
    ShowButton();
    return;
  }
  curFX->gameObject()->SetActive(true);
  curFX->SetLocalScale(engine::kVecZero);
  engine::Tweens::Scale(curFX.get(), engine::kVecOne, 0.5f).SetEase(engine::Ease::OutBack).OnComplete({this, [this] {
                                                                                                         ShowButton();
                                                                                                       }});
}

void FailPanel::Hide() {
  FailPanelProp::Hide();
  // Puts the shown effect back to its resting state, so it does not stay visible beside the one
  // picked next time.
  if (curFX) {
    curFX->gameObject()->SetActive(false);
    curFX->SetLocalScale(engine::kVecZero);
  }
  if (FailBtn) FailBtn->gameObject()->SetActive(false);
}

void FailPanel::OnFiled() {
  // The window is closed before the state changes, so it is already hidden when the Ready actions
  // run.
  Hide();
  ORLEQ::Manager::GameManager::Instance()->Switch(GameState::Ready);
}
