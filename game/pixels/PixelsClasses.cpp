/*
 * Binds each component and record class of the pixel subsystem to a text name in the one shared
 * class registry.
 */
#include "game/pixels/PixelsClasses.h"

#include "engine/core/ClassRegistry.h"
#include "game/pixels/PieceTag.h"
#include "game/pixels/PixelContainer.h"
#include "game/pixels/PixelCreator.h"
#include "game/pixels/PixelCreatorConfig.h"
#include "game/pixels/PixelPiece.h"
#include "game/pixels/PixelPieceCreator.h"
#include "game/pixels/PixelModel.h"
#include "game/pixels/PixelPoolInit.h"
#include "game/pixels/PlayerTempPixelBehaviour.h"

void RegisterPixelsClasses() {
  auto& registry = engine::ClassRegistry::Instance();
  registry.Register<PixelPiece>("PixelPiece");
  registry.Register<PixelPoolInit>("PixelPoolInit");
  registry.Register<PixelPieceCreator>("PixelPieceCreator");
  registry.Register<PixelContainer>("PixelContainer");
  registry.Register<PixelCreator>("PixelCreator");
  registry.Register<PixelCreatorConfig>("PixelCreatorConfig");
  // Stored model records carry this exact text in their "type" field, so the string has to stay in
  // step with them even if the C++ class is renamed.
  registry.Register<PixelModel>("PixelModel");
  registry.Register<PieceTag>("PieceTag");
  registry.Register<PlayerTempPixelBehaviour>("PlayerTempPixelBehaviour");
}
