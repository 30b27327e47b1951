#pragma once
// PixelCreator: the authoring tool that turns a textured mesh model into a cloud of coloured
// cubes. A block is placed at every triangle corner (and along long edges), coloured from the
// texture at the vertex's texture coordinate, blocks and their small cubes that lie too close to
// earlier ones are thinned out, and every block becomes a PixelPiece ready to be recorded as a
// part-model level (PieceTag::SavePiecePositions).
//
// The settings are validated before every conversion (an addDistance of 0 would fill an edge
// forever). A mesh without texture coordinates, or whose material has no texture, is coloured
// with the material's main colour.

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/pixels/PixelPieceCreator.h"

class PixelCreatorConfig;

class PixelCreator : public engine::MonoBehaviour {
public:
  // Called now and then during a conversion with what it is doing and how far it got.
  using Progress = std::function<void(std::string_view stage, long done, long total)>;

  // The block placed for every cube.
  engine::Ref<PixelPieceCreator> piece;
  // The model to convert.
  engine::Ref<engine::Transform> prefab;
  // Local scale of every placed block.
  float pieceScale = 1.0f;
  // Vertex step; kept at least 1. The conversion visits every triangle and does not read it.
  int verSpace = 1;
  // Blocks at this distance or closer to an earlier block are deleted.
  float deleteDistance = 0.0f;
  // Longest edge left without fill blocks.
  float addDistance = 0.1f;
  // Small cubes of different blocks at this distance or closer are hidden.
  float deleteChilderDistance = 0.0f;

  Progress onProgress;

  // Takes the settings of the record.
  void CopySettings(const PixelCreatorConfig& config);
  // Brings the settings into their bounds.
  void OnValidate();

  // Converts the static meshes under `prefab`.
  void Create3DPixel();
  // Converts the skinned meshes under `prefab` in their bind pose.
  void Create3DPixel_Human();
  // The triangles a conversion would read (the skinned meshes' or the static ones'); each places a
  // block at its three corners at least.
  long Triangles(bool skinned) const;

  void Describe(engine::FieldVisitor& visitor) override;

private:
  void Convert(bool skinned);
  void DeleteChildren();
  void PieceOptimization();
  void TranslateScript();
};
