#include "game/pixels/PixelsClasses.h"

#include "engine/core/ClassRegistry.h"
#include "game/pixels/PixelContainer.h"
#include "game/pixels/PixelCreatorConfig.h"
#include "game/pixels/PixelPiece.h"
#include "game/pixels/PixelPieceCreator.h"
#include "game/pixels/PixelPoolInit.h"

void RegisterPixelsClasses() {
  auto& registry = engine::ClassRegistry::Instance();
  registry.Register<PixelPiece>("PixelPiece");
  registry.Register<PixelPoolInit>("PixelPoolInit");
  registry.Register<PixelPieceCreator>("PixelPieceCreator");
  registry.Register<PixelContainer>("PixelContainer");
  registry.Register<PixelCreatorConfig>("PixelCreatorConfig");
}
