/*
 * Publishes the coin panel found on its own object and registers an action that moves this object
 * behind its siblings in order.
 */
#include "game/ui/windows/CoinPanel.h"

#include "engine/core/GameObject.h"
#include "game/ui/framework/UIManager.h"

void CoinPanel::Awake() {
  Panel = gameObject()->GetComponent<Brisko::CoinTween::CoinTweenPanel>();
  engine::Ref<engine::Transform> self(transform());
  ORLEQ::Manager::UIManager::Instance().RegistAfterUIIInitAction([self] {
    if (self) self->SetAsLastSibling();
  });
}
