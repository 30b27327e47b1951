/*
 * Turns a left-button press into a raycast, and a hit into a facing and a destination.
 */
#include "game/characters/TestAI.h"

#include <stdexcept>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/input/CameraPointer.h"

void TestAI::GameUpdate() { throw std::logic_error("TestAI.GameUpdate is not implemented"); }

void TestAI::Update() {
  if (!engine::Input::GetMouseButtonDown(0)) return;
  engine::RaycastHit hit;
  if (!CameraPointer::Raycast(hit)) return;
  const engine::Vec3 here = transform()->position();
  // Keeps the character's own height so that it turns without tilting towards higher or lower
  // ground.
  transform()->LookAt(engine::Vec3(hit.point.x, here.y, hit.point.z));
  SetDestination(hit.point);
}
