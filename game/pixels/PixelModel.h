#pragma once
// PixelModel: the stored levels of one part model, as baked from a textured mesh. A PieceTag
// shows them; `pixelway bake` writes them.
//
// Record form ("PixelModels/Car"):
//   {"type": "PixelModel", "datas": [{"positions": [[x, y, z], ...], "colors": [[r, g, b, a], ...]}, ...]}

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "game/pixels/PixelPieceData.h"

class PixelModel : public engine::ScriptableObject {
public:
  // The levels; index 0 is the first.
  std::vector<PixelPieceData> datas;

  // "" when every level holds as many colours as positions, else what is wrong (first fault).
  static std::string Fault(const std::vector<PixelPieceData>& levels);

  void Describe(engine::FieldVisitor& visitor) override;
};
