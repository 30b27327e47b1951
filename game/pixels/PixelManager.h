#pragma once
// PixelManager: takes cubes from the object pool and hands them back. The configuration record is
// loaded once, when the manager is first used.

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/core/Singleton.h"
#include "game/pixels/PixelCreatorConfig.h"
#include "game/pixels/PixelPiece.h"

class PixelManager : public ORLEQ::Manager::Singleton<PixelManager> {
public:
  static constexpr std::string_view ConfigPath = "Rule/PixelCreatorConfig";

  engine::Ref<PixelCreatorConfig> config;

  // A cube under `parent` at its origin, unrotated, of scale pieceScale. None (with an error line
  // once) when the record or its template is missing, or when the pool refuses.
  PixelPiece* CreatePiece(engine::Transform* parent);
  // Cubes waiting in the pool; none without a template.
  int FreePieces();
  // Back to the pool.
  void RecyclePiece(PixelPiece* piece);
  void RecyclePiece(std::span<PixelPiece* const> pieces);

  // Below this height a falling cube has left the road for good (the roads lie at height 0): it
  // would fall for ever, a body in every step of every level to come.
  static constexpr float LostHeight = -100.0f;
  // Cubes with physics on, as they switch it; RecycleLost goes over them.
  void SetFalling(PixelPiece& piece, bool falling);
  int FallingCount() const { return static_cast<int>(falling_.size()); }
  // Room for this many falling at once, so switching physics on allocates nothing up to there.
  void ReserveFalling(std::size_t count) { falling_.reserve(count); }
  // Returns to the pool the falling cubes below LostHeight.
  void RecycleLost();

private:
  friend class ORLEQ::Manager::Singleton<PixelManager>;
  PixelManager();
  void LoadConfig();
  // The cube template, the record loaded again for a new world; none when either is missing.
  const PixelPiece* Template();

  bool reported_ = false;
  std::vector<PixelPiece*> falling_;  // each knows its slot (PixelPiece::fallingSlot_)
};
