/*
 * Takes cubes from the player's container on contact and sees that they return to the pool. Awake
 * decides who detects the player, BreakContainerPixels throws the cubes and disarms the trap, and
 * either the delayed ReturnPieces or ResetState collects them. Both work through recyclePixels, so
 * a cube no longer listed there is left alone.
 */
#include "game/gameplay/Trap.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/core/Layer.h"
#include "game/core/TimeHelp.h"
#include "game/economy/PixelCurrencyManager.h"
#include "game/gameplay/TrapTrigger.h"
#include "game/pixels/PixelContainer.h"
#include "game/pixels/PixelManager.h"
#include "game/pixels/PixelPiece.h"

void Trap::Awake() {
  collider = GetComponentInChildren<engine::BoxCollider>(true);
  triggerByChildren = GetComponentInChildren<TrapTrigger>(true) != nullptr;
}

void Trap::OnTriggerEnter(engine::Collider* other) {
  if (triggerByChildren || !other || other->gameObject()->layer() != Layer::Player) return;
  BreakContainerPixels();
}

int Trap::BreakCount(int pixels) {
  if (pixels <= 0) return 0;
  if (pixels < 4) return 1;
  // The upper bound is exclusive: 10 pixels draw from 1 to 4, and 4 pixels always give 1.
  return engine::Random::Shared().Range(1, pixels / 2);
}

void Trap::BreakContainerPixels() {
  // Disarms before counting, so a touch without any pixels uses up the trap too.
  if (collider) collider->SetEnabled(false);
  PixelCurrencyManager& currency = PixelCurrencyManager::Instance();
  const int k = BreakCount(currency.Currency());
  if (k <= 0) return;
  PixelContainer* container = currency.Container();
  if (!container) return;
  std::vector<engine::Ref<PixelPiece>> touch;
  for (PixelPiece* piece : container->TrapSomePieces(k)) touch.emplace_back(piece);
  recyclePixels.insert(recyclePixels.end(), touch.begin(), touch.end());
  // Each touch returns its own cubes: a reset and a new touch in between must not cut the new
  // touch's flight short.
  TimeHelp::Delay(
      this, [this, touch = std::move(touch)] { ReturnPieces(touch); }, 3.0f);
}

void Trap::ReturnPieces(const std::vector<engine::Ref<PixelPiece>>& pieces) {
  for (const auto& piece : pieces) {
    // Compares handles rather than pointers, so the entry of a destroyed cube is still found and
    // erased.
    const auto waiting = std::find_if(recyclePixels.begin(), recyclePixels.end(),
                                      [&piece](const auto& held) { return held.handle() == piece.handle(); });
    if (waiting == recyclePixels.end()) continue;
    recyclePixels.erase(waiting);
    if (PixelPiece* live = piece.get()) PixelManager::Instance().RecyclePiece(live);
  }
}

void Trap::ResetState() {
  if (collider) collider->SetEnabled(true);
  if (recyclePixels.empty()) return;
  const std::vector<engine::Ref<PixelPiece>> waiting = std::move(recyclePixels);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  recyclePixels.clear();
  for (const auto& piece : waiting)
    if (PixelPiece* live = piece.get()) PixelManager::Instance().RecyclePiece(live);
}
