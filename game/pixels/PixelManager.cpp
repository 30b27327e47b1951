#include "game/pixels/PixelManager.h"

#include "engine/math/Color.h"
#include "game/core/Extend.h"
#include "game/resources/ObjectPool.h"

using ORLEQ::Manager::ObjectPool;

PixelManager::PixelManager() { LoadConfig(); }

void PixelManager::LoadConfig() {
  config = Extend::Load<PixelCreatorConfig>(ConfigPath);
  if (PixelCreatorConfig* c = config.get()) c->OnValidate();
}

const PixelPiece* PixelManager::Template() {
  // The record belongs to the world that loaded it; a new world loads it again.
  if (!config.get()) LoadConfig();
  const PixelCreatorConfig* c = config.get();
  return c ? c->piece.get() : nullptr;
}

int PixelManager::FreePieces() { return ObjectPool::Instance().FreeCount(Template()); }

PixelPiece* PixelManager::CreatePiece(engine::Transform* parent) {
  const PixelPiece* source = Template();
  if (!source) {
    if (!reported_) Extend::ErrorLine(std::string(ConfigPath) + ": no cube template (\"piece\")");
    reported_ = true;
    return nullptr;
  }
  PixelPiece* piece = ObjectPool::Instance().Instantiate(source, engine::kVecZero, engine::kQuatIdentity, parent, 1);
  if (piece) piece->transform()->SetLocalScale(config->pieceScale * engine::kVecOne);
  return piece;
}

void PixelManager::RecyclePiece(PixelPiece* piece) { ObjectPool::Instance().Destory(piece); }

void PixelManager::RecyclePiece(std::span<PixelPiece* const> pieces) {
  for (PixelPiece* piece : pieces) RecyclePiece(piece);
}

void PixelManager::SetFalling(PixelPiece& piece, bool falling) {
  if (falling == (piece.fallingSlot_ >= 0)) return;
  if (falling) {
    piece.fallingSlot_ = static_cast<int>(falling_.size());
    falling_.push_back(&piece);
    return;
  }
  // The last takes its slot: the order only decides which lost cube goes back first.
  PixelPiece* last = falling_.back();
  falling_[static_cast<std::size_t>(piece.fallingSlot_)] = last;
  last->fallingSlot_ = piece.fallingSlot_;
  falling_.pop_back();
  piece.fallingSlot_ = -1;
}

void PixelManager::RecycleLost() {
  // Going back switches physics off, which takes the cube out of the list: walked from the end.
  for (std::size_t i = falling_.size(); i-- > 0;) {
    if (i >= falling_.size()) continue;
    PixelPiece* piece = falling_[i];
    if (piece->transform()->position().y < LostHeight) RecyclePiece(piece);
  }
}
