#pragma once
// PixelCreatorConfig: the settings shared by the pixel-art conversion and the run-time cubes. At
// run time only the cube template and the cube scale are read.
//
// Record form ("Rule/PixelCreatorConfig"):
//   {"type": "PixelCreatorConfig", "creator": {"asset": "Prefabs/PixelCreator"},
//    "piece": {"asset": "Prefabs/PixelPiece"}, "pieceScale": 0.1,
//    "verSpace": 1, "deleteDistance": 0.05, "addDistance": 0.1, "deleteChilderDistance": 0.01}

#include "engine/core/Assets.h"
#include "engine/core/Object.h"
#include "game/pixels/PixelPiece.h"

class PixelCreator;

class PixelCreatorConfig : public engine::ScriptableObject {
public:
  // The authoring tool these settings belong to.
  engine::Ref<PixelCreator> creator;
  // The cube template used at run time.
  engine::Ref<PixelPiece> piece;
  // Uniform scale of run-time cubes.
  float pieceScale = 1.0f;
  int verSpace = 1;
  float deleteDistance = 0.0f;
  float addDistance = 0.1f;
  float deleteChilderDistance = 0.0f;

  // Brings the values into their bounds: verSpace >= 1, deleteDistance >= 0, addDistance > 0.001.
  // Applied on every edit, on loading and before every conversion (an addDistance of 0 would make
  // the edge fill endless).
  void OnValidate();

  void Describe(engine::FieldVisitor& visitor) override;
};
