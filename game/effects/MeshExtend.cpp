/*
 * Tries the collider's bounds first and casts two vertical rays only when that fails; whether they
 * hit matters, not where.
 */
#include "game/effects/MeshExtend.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

bool MeshExtend::IsPointInCollider(const engine::Collider* cld, engine::Vec3 point) {
  if (!cld) return false;
  if (cld->bounds().Contains(point)) return true;
  engine::RaycastHit hit;
  if (!cld->Raycast(engine::Ray(point, -engine::kVecUp), hit)) return false;
  return cld->Raycast(engine::Ray(point, engine::kVecUp), hit);
}
