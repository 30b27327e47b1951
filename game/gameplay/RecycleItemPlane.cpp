#include "game/gameplay/RecycleItemPlane.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/pixels/PixelManager.h"
#include "game/pixels/PixelPiece.h"

namespace {

void RecycleIfPiece(engine::Collider* other) {
  if (!other) return;
  if (auto* piece = other->gameObject()->GetComponent<PixelPiece>()) PixelManager::Instance().RecyclePiece(piece);
}

}  // namespace

// Solid planes report collisions, trigger planes report triggers: either way the cube goes back.
void RecycleItemPlane::OnCollisionEnter(const engine::Collision& collision) { RecycleIfPiece(collision.collider); }

void RecycleItemPlane::OnTriggerEnter(engine::Collider* other) { RecycleIfPiece(other); }
