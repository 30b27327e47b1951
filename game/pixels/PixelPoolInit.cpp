#include "game/pixels/PixelPoolInit.h"

#include <algorithm>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/GameManager.h"
#include "game/core/ReadOnly.h"
#include "game/core/UpdateManager.h"
#include "game/pixels/PieceTag.h"
#include "game/pixels/PixelManager.h"
#include "game/resources/ResourceCollection.h"

using ORLEQ::Manager::GameManager;

namespace {

// Held by checked references: the scene may destroy the cubes (with their parent) before they
// are returned.
std::vector<engine::Ref<PixelPiece>> Make(engine::Transform* parent, int count) {
  std::vector<engine::Ref<PixelPiece>> made;
  made.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i)
    if (PixelPiece* piece = PixelManager::Instance().CreatePiece(parent)) made.emplace_back(piece);
  return made;
}

void Return(const std::vector<engine::Ref<PixelPiece>>& made) {
  std::vector<PixelPiece*> pieces;
  pieces.reserve(made.size());
  for (const engine::Ref<PixelPiece>& piece : made)
    if (PixelPiece* live = piece.get()) pieces.push_back(live);
  PixelManager::Instance().RecyclePiece(pieces);
  // Waiting in the pool now, they can take their body without joining the physics world.
  for (const engine::Ref<PixelPiece>& piece : made)
    if (PixelPiece* live = piece.get()) live->Warm();
}

// Seconds between two looks for cubes that fell off the road: they are far out of sight by then.
constexpr float kLostSweepInterval = 1.0f;

// Besides the cubes, a level's gates, targets, bullets, car and boss take part in physics.
constexpr int kOtherColliders = 512, kOtherBodies = 128;

// Every pooled cube may fall at once: its collider and body then join without allocating.
void ReserveFalling(int count) {
  if (count <= 0) return;
  if (engine::PhysicsWorld* physics = engine::PhysicsWorld::Current())
    physics->Reserve(static_cast<std::size_t>(count + kOtherColliders), static_cast<std::size_t>(count + kOtherBodies));
  PixelManager::Instance().ReserveFalling(static_cast<std::size_t>(count));
}

ORLEQ::Coroutine::Routine Prepare(engine::Ref<engine::Transform> parent, int count) {
  co_yield nullptr;
  ReserveFalling(count);
  const std::vector<engine::Ref<PixelPiece>> made = Make(parent.get(), count);
  co_yield nullptr;
  Return(made);
}

}  // namespace

void PixelPoolInit::Awake() { ORLEQ::Manager::ResourceCollection::Instance().Regist(this, 1); }

void PixelPoolInit::Start() {
  GameManager::Instance()->RegistStateAction(GameState::Ready, {this, &PixelPoolInit::TopUp});
  UpdateManager::Instance()->Regist(this, kLostSweepInterval);
}

void PixelPoolInit::OnDestroy() {
  if (GameManager* manager = GameManager::InstanceIfLive())
    manager->RemoveStateAction(GameState::Ready, {this, &PixelPoolInit::TopUp});
  if (UpdateManager* updates = UpdateManager::InstanceIfLive()) updates->RemoveSpaceUpdate(this);
}

void PixelPoolInit::GameUpdate() { PixelManager::Instance().RecycleLost(); }

void PixelPoolInit::TopUp() {
  // Enough for the placed level to shed every cube of its targets and boss before any comes back,
  // so play never makes one. Takes hand out the free cubes first: taking that many makes just the
  // lacking ones, and giving them all back keeps the free ones in their order.
  const int wanted = std::max(prepareCount, PieceTag::FirstLevelCubesToCome());
  if (PixelManager::Instance().FreePieces() >= wanted) return;
  ReserveFalling(wanted);
  Return(Make(transform(), wanted));
}

ORLEQ::Coroutine::Routine PixelPoolInit::Load() { return Prepare(transform(), prepareCount); }

void PixelPoolInit::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "prepareCount", prepareCount, CNNameAttribute("预准备像素块个数"));
}
