/*
 * Reacts to the player's layer alone: it starts the glide to its own position, leaves the window
 * to the glide's callback and fires the confetti without waiting for it.
 */
#include "game/gameplay/UpgradeTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/Layer.h"
#include "game/effects/FXManager.h"
#include "game/gameplay/Player.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/windows/PixelUpgradePanel.h"

void UpgradeTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!other || other->gameObject()->layer() != Layer::Player) return;
  const engine::Vec3 position = transform()->position();
  Player::Instance()->SetPosition(position, true, [] {
    // The registry names a missing window itself.
    if (auto* panel = ORLEQ::Manager::UIManager::Instance().Get<PixelUpgradePanel>()) panel->Show();
  });
  // The bursts flank the stop: at (0, 0, 10) they play at (3, 3, 10) and (-3, 3, 10).
  FXManager::Instance()->PlayConfettiBlastRainbowFX(position + engine::Vec3{3.0f, 3.0f, 0.0f});
  FXManager::Instance()->PlayConfettiBlastRainbowFX(position + engine::Vec3{-3.0f, 3.0f, 0.0f});
}
