/*
 * Keeps cubes as a stack laid out in a grid and tells listeners the new fill as cubes come and go.
 * Awake sizes the grid, registers the box with the currency manager and refills it from the saved
 * count; Start then adds the listener that saves later changes under the same key. Cubes are added
 * and taken at the end of pieces, so a cube's index is also its slot.
 */
#include "game/pixels/PixelContainer.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/math/Random.h"
#include "game/core/Extend.h"
#include "game/core/GameManager.h"
#include "game/core/GameRules.h"
#include "game/core/PlayerPrefsHelp.h"
#include "game/core/TimeHelp.h"
#include "game/economy/PixelCurrencyManager.h"
#include "game/pixels/PixelManager.h"

using ORLEQ::Manager::GameManager;

namespace {

// Every container in being, templates included.
std::vector<const PixelContainer*>& Containers() {
  static std::vector<const PixelContainer*> containers;
  return containers;
}

}  // namespace

// Registered on construction instead of in Awake, so boxes that never wake are listed too.
PixelContainer::PixelContainer() { Containers().push_back(this); }

PixelContainer::~PixelContainer() { std::erase(Containers(), this); }

bool PixelContainer::Holds(const engine::Transform* t) {
  if (!t) return false;
  for (const PixelContainer* container : Containers())
    if (const engine::Transform* box = container->transform(); box && t->IsChildOf(box)) return true;
  return false;
}

void PixelContainer::Awake() {
  if (size.x < 1 || size.y < 1) {
    Extend::Warn(Extend::Colorful(Extend::GetPath(gameObject()) + ": PixelContainer size below 1, taken as 1",
                                  engine::Color::yellow));
    size.x = std::max(size.x, 1);
    size.y = std::max(size.y, 1);
  }
  count = size.x * size.y;
  // Half the width between the outer slots, which centres the grid: 4 columns at 0.1 span 0.3, so
  // they run from -0.15 to 0.15.
  halfSize = {static_cast<float>(size.x - 1) * space / 2.0f, static_cast<float>(size.y - 1) * space / 2.0f};
  PixelCurrencyManager::Instance().RegistContainer(this);
  // The refill comes before Start adds the saving listener, so its growing counts 1, 2, 3 are not
  // written over the saved value.
  AddPiece(PlayerPrefsHelp::GetInt(PixelCurrencyManager::CurrencyKey, 0));
}

void PixelContainer::Start() {
  RegistOnRoomChange([](int n) { PlayerPrefsHelp::Save(PixelCurrencyManager::CurrencyKey, n); });
  GameManager::Instance()->RegistStateAction(GameState::Fail, {this, &PixelContainer::LosePieces});
}

void PixelContainer::OnDestroy() {
  // The manager may already be gone at shutdown, and then there is nothing to unsubscribe from.
  if (GameManager* manager = GameManager::InstanceIfLive())
    manager->RemoveStateAction(GameState::Fail, {this, &PixelContainer::LosePieces});
}

void PixelContainer::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "size", size);
  engine::Field(v, "space", space);
}

// With size 4 by 3 a layer holds 12, so n = 17 is column 1, row (17 / 4) % 3 = 1, layer 1. Awake
// must have set count and halfSize first.
engine::Vec3 PixelContainer::SlotPosition(int n) const {
  const int c = n % size.x;
  const int r = (n / size.x) % size.y;
  const int l = n / count;
  return {space * static_cast<float>(c) - halfSize.x, space * static_cast<float>(l),
          space * static_cast<float>(r) - halfSize.y};
}

void PixelContainer::AddPiece(int value) {
  for (int i = 0; i < value; ++i)
    if (PixelPiece* piece = PixelManager::Instance().CreatePiece(transform())) AddPiece(piece);
}

void PixelContainer::AddPiece(PixelPiece* value) {
  if (!value) return;
  Extend::SetParent(value, transform());
  // Read before the cube is stored, the count is the index of the next free slot; the report below
  // reads it afterwards and so includes the cube.
  value->Jump(SlotPosition(PieceCount()));
  pieces.emplace_back(value);
  onRoomChange(PieceCount());
}

PixelPiece* PixelContainer::GetPiece() {
  // Cubes destroyed by someone else are dropped, never handed out.
  while (!pieces.empty() && !pieces.back().get()) pieces.pop_back();
  if (pieces.empty()) return nullptr;
  // The cube is still in pieces while listeners run, so they must use the number passed:
  // PieceCount() would give one more.
  onRoomChange(PieceCount() - 1);
  PixelPiece* top = pieces.back().get();
  pieces.pop_back();
  return top;
}

bool PixelContainer::TryGetPiece(PixelPiece*& piece) {
  piece = GetPiece();
  return piece != nullptr;
}

std::vector<PixelPiece*> PixelContainer::TrapSomePieces(int count) {
  std::vector<PixelPiece*> result;
  // The cubes come from the currency manager's registered box, and from this one only when there
  // is none.
  PixelContainer* from = PixelCurrencyManager::Instance().Container();
  if (!from) from = this;
  PixelPiece* piece = nullptr;
  // Stops early when the box runs empty, so the result can be shorter than asked.
  for (int i = 0; i < count && from->TryGetPiece(piece); ++i) result.push_back(piece);
  for (PixelPiece* thrown : result) {
    thrown->EnablePhysics(true);
    const float force = GameRules::Cubes::lossThrowForce;
    thrown->rigidbody()->AddForce(engine::kVecBack * force + engine::kVecUp * force, engine::ForceMode::Force);
  }
  return result;
}

void PixelContainer::RegistOnRoomChange(RoomChangeAction::CallbackType action) {
  if (action) onRoomChange += std::move(action);
}

void PixelContainer::LosePieces() {
  const int n = PieceCount();
  if (n <= 0) return;
  // With fewer than two lossDivisors of cubes the range 1 .. n/lossDivisor - 1 is empty: one cube goes.
  const int most = n / GameRules::Cubes::lossDivisor;
  const int k = most > 1 ? engine::Random::Shared().Range(1, most) : 1;
  // References instead of plain pointers, because a cube may be destroyed during the delay. The
  // callback holds its own copy of the list, as this one ends with the method.
  std::vector<engine::Ref<PixelPiece>> thrown;
  for (PixelPiece* piece : TrapSomePieces(k)) thrown.emplace_back(piece);
  TimeHelp::Delay(
      this,
      [thrown] {
        for (const engine::Ref<PixelPiece>& piece : thrown)
          if (PixelPiece* live = piece.get()) PixelManager::Instance().RecyclePiece(live);
      },
      GameRules::Cubes::lossRecycleSeconds);
}
