/*
 * Combines the level record, the upgrades and the gate extras into the values the gun fires with.
 * Loading a record ends in a full rebuild by `ResetValues()`, while the extra setters change both
 * the stored extra and the live value, so a gate acts at once and survives later rebuilds. Base
 * muzzles come first in `shootPositions_` and extras last, while `shootRotations_` describes only
 * the extras; the firing code depends on that layout.
 */
#include "game/gameplay/Gun.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/FieldVisitor.h"
#include "engine/math/Color.h"
#include "game/core/Extend.h"
#include "game/core/GameManager.h"
#include "game/economy/UpgradeManager.h"

using ORLEQ::Manager::GameManager;

void Gun::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "shootTransform", shootTransform);
  engine::Field(v, "muzzleRadius", muzzleRadius);
  engine::Field(v, "angleRange", angleRange);
}

void Gun::Start() {
  GameManager* manager = GameManager::Instance();
  manager->RegistStateAction(GameState::Playing, {this, static_cast<void (Gun::*)()>(&Gun::ResetValues)});
  manager->RegistStateAction(GameState::Complete, {this, &Gun::ResetExtraValue});
  manager->RegistStateAction(GameState::Fail, {this, &Gun::ResetExtraValue});
}

void Gun::ResetValues(int index) {
  const std::string path = fmt::format("{0} {1}", ConfigPath, index);
  auto* record = Extend::Load<GunConfig>(path);
  if (!record) {
    // The gun keeps a usable record: the one it had.
    Extend::ErrorLine("Gun record \"{0}\" is missing; the gun keeps level {1}", path, GunLevel());
  } else {
    config = record;
    // Changes only after a successful load, so the level that bullets take their look from still
    // matches the record in use.
    Kept().gunLevel = index;
  }
  ResetValues();
}

void Gun::ResetValues() {
  const GunConfig* record = config.get();
  if (!record) return;
  const UpgradeManager& upgrades = UpgradeManager::Instance();
  damage = record->damage + upgrades.GetUpgradeValue(UpgradeType::Hurt);
  shootSpeed = record->shootSpeed + upgrades.GetUpgradeValue(UpgradeType::Speed);
  shootInterval = std::max(record->shootInterval - extraShootInterval, 0.1f);
  bulletLifeTime = std::max(record->bulletLifeTime + extraBulletLifeTime, 0.1f);
  // Must come before the muzzles are laid out, since `AnchorPosition` reads this transform.
  if (shootTransform) shootTransform->SetLocalPosition(record->muzzleLocalPosition);
  SetMuzzleCount(record->muzzleCount);
  // Adding 0 is not idle: the line above left only base muzzles, and this call appends the stored
  // extras again and rebuilds the fan.
  SetExtraMuzzleCount(0);
}

engine::Vec3 Gun::AnchorPosition() const {
  if (shootTransform) return shootTransform->localPosition();
  return config ? config->muzzleLocalPosition : engine::kVecZero;
}

void Gun::SetMuzzleCount(int count) {
  shootPositions_.clear();
  const engine::Vec3 p = AnchorPosition();
  if (count == 1) {
    shootPositions_.push_back(p);
    return;
  }
  for (int i = 0; i < count; ++i) {
    // Muzzles are spaced evenly on a circle from the top: with 4 and radius 0.2 the x, y offsets
    // are (0, 0.2), (0.2, 0), (0, -0.2) and (-0.2, 0).
    const float a = 2.0f * glm::pi<float>() / static_cast<float>(count) * static_cast<float>(i);
    shootPositions_.push_back({p.x + muzzleRadius * std::sin(a), p.y + muzzleRadius * std::cos(a), p.z});
  }
}

void Gun::SetExtraMuzzleCount(int count) {
  if (!config) return;
  const int n = extraMuzzleCount_ + count;
  // A cut larger than the extras held is ignored whole: with 1 extra, -2 changes nothing.
  if (n < 0) return;
  extraMuzzleCount_ = n;
  const auto wanted = static_cast<std::size_t>(std::max(config->muzzleCount, 0) + n);
  if (count >= 0) {
    const engine::Vec3 p = AnchorPosition();
    while (shootPositions_.size() < wanted) shootPositions_.push_back(p);
  } else {
    while (shootPositions_.size() > wanted) shootPositions_.pop_back();
  }
  shootRotations_.clear();
  // Dividing by n + 1 keeps both ends free: a range of -30 to 30 with 2 extras gives yaws -10 and
  // 10. It also avoids dividing by zero when n is 0.
  const float step = (angleRange.max - angleRange.min) / static_cast<float>(n + 1);
  for (int k = 1; k <= n; ++k) shootRotations_.push_back({0.0f, angleRange.min + step * static_cast<float>(k), 0.0f});
}

void Gun::SetExtraShootSpeed(float extra) {
  if (!config) return;
  // The stored extra is capped as well: with a record interval of 0.5 it stops at 0.4, so no
  // hidden surplus absorbs a later negative gate.
  extraShootInterval = std::min(extraShootInterval + extra, config->shootInterval - 0.1f);
  shootInterval = std::max(shootInterval - extra, 0.1f);
}

void Gun::SetExtraShootDistance(float extra) {
  if (!config) return;
  extraBulletLifeTime = std::max(extraBulletLifeTime + extra, 0.1f - config->bulletLifeTime);
  bulletLifeTime = std::max(bulletLifeTime + extra, 0.1f);
}

// Clears just the stored extras; the live values stay until the next `ResetValues`.
void Gun::ResetExtraValue() {
  extraBulletLifeTime = 0.0f;
  extraMuzzleCount_ = 0;
  extraShootInterval = 0.0f;
}
