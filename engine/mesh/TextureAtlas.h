#pragma once
// TextureAtlas: packs textures side by side into one square texture and reports where each went.
//
// Packing uses stb's rectangle packer with no gap. Textures that do not fit at full size are all
// scaled down by halves until they do (sampled bilinearly); an empty entry takes one white pixel.
// When even the smallest sizes cannot fit (more textures than pixels), nothing is written, one
// error line is logged and no rectangles are returned.

#include <vector>

#include "engine/core/Assets.h"
#include "engine/math/Bounds.h"

namespace engine {

// Fills `atlas` (its size is the atlas size) and returns one rectangle per texture, in 0..1
// atlas coordinates, in the order given; empty when they cannot fit.
std::vector<Rect> PackTextures(Texture2D& atlas, const std::vector<const Texture2D*>& textures);

}  // namespace engine
