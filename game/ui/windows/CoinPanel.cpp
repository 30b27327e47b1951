/*
 * Stores the panel found on its own object in the runtime state, where Panel() reads it, so Awake
 * must run first. Moving to the last sibling waits for the UI manager's after-init action.
 */
#include "game/ui/windows/CoinPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/RuntimeState.h"
#include "game/ui/framework/UIManager.h"

namespace {

struct Published {
  engine::Ref<Brisko::CoinTween::CoinTweenPanel> panel;
};

}  // namespace

Brisko::CoinTween::CoinTweenPanel* CoinPanel::Panel() { return engine::RuntimeState::Get<Published>().panel.get(); }

void CoinPanel::Awake() {
  engine::RuntimeState::Get<Published>().panel = gameObject()->GetComponent<Brisko::CoinTween::CoinTweenPanel>();
  engine::Ref<engine::Transform> self(transform());
  ORLEQ::Manager::UIManager::Instance().RegistAfterUIIInitAction([self] {
    if (self) self->SetAsLastSibling();
  });
}
