#pragma once
// MissingSprite: what an image shows when the sprite its content names did not load. A plain
// white box would swallow the white labels drawn on it; a mid-grey box with a darker border keeps
// them readable and still stands out as missing.

#include <string_view>

#include "engine/core/Assets.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

// The current world's stand-in sprite (made on first use, kept with its loaded assets); nullptr
// without a world.
Sprite* MissingSprite();

// Describes a sprite field (as Field does); while content is read, a sprite it names that does not
// load (its error line already given) becomes the stand-in, not a plain box of the image's colour.
void SpriteField(FieldVisitor& visitor, std::string_view name, Ref<Sprite>& sprite, const FieldInfo& info = {});

}  // namespace engine
