/*
 * Fires volleys from the layout that `Gun` prepares. Upgrades of the gun part pass their index to
 * `Gun::ResetValues`, and each tick checks the interval before taking one pooled bullet per
 * muzzle. Without a gun or a loaded record a tick does nothing.
 */
#include "game/gameplay/GunBehaviour.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "game/effects/GameSounds.h"
#include "game/gameplay/Bullet.h"
#include "game/gameplay/Player.h"

void GunBehaviour::Awake() { gun = GetComponentInChildren<Gun>(); }

void GunBehaviour::Start() {
  Player::Instance()->RegistPixelUpgradeAction(PixelPieceTag::Gun, {this, &GunBehaviour::SwitchGunConfig});
}

void GunBehaviour::OnDestroy() {
  if (Player* player = Player::InstanceIfLive())
    player->RemovePixelUpgradeAction(PixelPieceTag::Gun, {this, &GunBehaviour::SwitchGunConfig});
}

void GunBehaviour::SwitchGunConfig(int index) {
  if (gun) gun->ResetValues(index);
}

void GunBehaviour::GameUpdate() {
  Gun* g = gun.get();
  if (!g || !g->config) return;
  const float now = engine::Time::time();
  if (now - lastUpdateTime <= g->shootInterval) return;
  // Set to the current time, so missed volleys are not made up: with an interval of 0.1, a tick
  // 0.35 late still fires once.
  lastUpdateTime = now;
  GameSounds::Play(GameSound::Shot);
  const engine::Transform* anchor = g->shootTransform ? g->shootTransform.get() : g->transform();
  const engine::Quat anchorRotation = anchor->rotation();
  const engine::Vec3 anchorEuler = anchor->eulerAngles();
  const auto& positions = g->shootPositions();
  const auto& rotations = g->shootRotations();
  const int n = static_cast<int>(positions.size());
  const int e = g->extraMuzzleCount();
  // With 5 muzzles and 2 extras, 0 to 2 fly along the anchor, 3 takes rotation 1 and 4 takes
  // rotation 0.
  for (int i = 0; i < n; ++i) {
    // The last muzzle takes the first fan entry.
    const engine::Quat rotation = i < n - e ? anchorRotation : engine::EulerToQuat(anchorEuler + rotations[n - 1 - i]);
    // Positions are local to the gun, so the gun's transform converts them, not the anchor's.
    const engine::Vec3 position = g->transform()->TransformPoint(positions[i]);
    if (Bullet* bullet = Bullet::Create(position, rotation)) bullet->Shoot(g->bulletLifeTime, g->shootSpeed);
  }
}
