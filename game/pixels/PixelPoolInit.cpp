#include "game/pixels/PixelPoolInit.h"

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "game/core/ReadOnly.h"
#include "game/pixels/PixelManager.h"
#include "game/resources/ResourceCollection.h"

namespace {

ORLEQ::Coroutine::Routine Prepare(engine::Ref<engine::Transform> parent, int count) {
  std::vector<PixelPiece*> pieces;
  co_yield nullptr;
  pieces.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i)
    if (PixelPiece* piece = PixelManager::Instance().CreatePiece(parent.get())) pieces.push_back(piece);
  co_yield nullptr;
  PixelManager::Instance().RecyclePiece(pieces);
}

}  // namespace

void PixelPoolInit::Awake() { ORLEQ::Manager::ResourceCollection::Instance().Regist(this, 1); }

ORLEQ::Coroutine::Routine PixelPoolInit::Load() { return Prepare(transform(), prepareCount); }

void PixelPoolInit::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "prepareCount", prepareCount, CNNameAttribute("预准备像素块个数"));
}
