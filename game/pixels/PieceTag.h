#pragma once
// PieceTag: a part model drawn with pooled cubes from its stored levels.
//
// The levels come from the part-model record `model` when it is set, else from the authored
// `datas`. A record whose levels are damaged (colours and positions of different counts) is one
// error line, and the model then has no levels; asking for a level that does not exist is one
// error line (the first time) and shows nothing.

#include <vector>

#include "engine/core/Component.h"
#include "game/pixels/PixelModel.h"
#include "game/pixels/PixelPiece.h"
#include "game/pixels/PixelPieceData.h"
#include "game/pixels/PixelPieceTag.h"

class PieceTag : public engine::MonoBehaviour {
public:
  // Which part this model is.
  PixelPieceTag tag = PixelPieceTag::None;
  // The stored levels, if they live in a record of their own.
  engine::Ref<PixelModel> model;
  // The levels; index 0 is the first.
  std::vector<PixelPieceData> datas;
  // The cubes shown now, in data order.
  std::vector<PixelPiece*> pieces;

  // Shows level `index` in full, reusing the shown cubes first and returning the surplus.
  void UpdatePiece(int index);
  // Grows the shown cubes of level `index` to the share `precent` (0..1), never removing any; new
  // cubes get physics on or off.
  void UpdatePiece(int index, float precent, bool physics);
  // Forgets the shown cubes (returns nothing to the pool: they have left by then).
  void RecyclePieces();
  // False when `index` is not a level.
  bool GetData(int index, const PixelPieceData*& data) const;
  // Records the cubes now under the model as a new level, highest first.
  void SavePiecePositions();

  // The cubes the models in the scene (active ones) may still take from the pool to show their
  // first level: all a placed level's targets and boss shed while it is played.
  static int FirstLevelCubesToCome();

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  // The level, or none with one error line (the first time) and the shown cubes returned.
  const PixelPieceData* Level(int index);
  PixelPiece* Place(int i, const PixelPieceData& data);

  bool reported_ = false;
};
