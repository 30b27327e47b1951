#include "game/pixels/PixelPoolInit.h"

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "game/core/ReadOnly.h"
#include "game/pixels/PixelManager.h"
#include "game/resources/ResourceCollection.h"

namespace {

ORLEQ::Coroutine::Routine Prepare(engine::Ref<engine::Transform> parent, int count) {
  // Held by checked references: the scene may destroy the cubes (with their parent) before the
  // next pass returns them.
  std::vector<engine::Ref<PixelPiece>> made;
  co_yield nullptr;
  made.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i)
    if (PixelPiece* piece = PixelManager::Instance().CreatePiece(parent.get())) made.emplace_back(piece);
  co_yield nullptr;
  std::vector<PixelPiece*> pieces;
  pieces.reserve(made.size());
  for (const engine::Ref<PixelPiece>& piece : made)
    if (PixelPiece* live = piece.get()) pieces.push_back(live);
  PixelManager::Instance().RecyclePiece(pieces);
  // Waiting in the pool now, they can take their body without joining the physics world.
  for (const engine::Ref<PixelPiece>& piece : made)
    if (PixelPiece* live = piece.get()) live->Warm();
}

}  // namespace

void PixelPoolInit::Awake() { ORLEQ::Manager::ResourceCollection::Instance().Regist(this, 1); }

ORLEQ::Coroutine::Routine PixelPoolInit::Load() { return Prepare(transform(), prepareCount); }

void PixelPoolInit::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "prepareCount", prepareCount, CNNameAttribute("预准备像素块个数"));
}
