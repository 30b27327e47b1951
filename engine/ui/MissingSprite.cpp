/*
 * Builds a bordered grey sprite on first request and keeps it in the current world's resource
 * cache, where later requests find it. SpriteField() puts it into a field whose sprite failed to
 * load during a JSON read.
 */
#include "engine/ui/MissingSprite.h"

#include <memory>

#include "engine/core/JsonFieldReader.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace engine {

namespace {

constexpr int kSize = 32;
constexpr int kBorder = 2;
// "<" cannot start a resource path, so no content sprite shares these keys.
constexpr const char* kTextureKey = "texture:<missing>";
constexpr const char* kSpriteKey = "sprite:<missing>";

}  // namespace

Sprite* MissingSprite() {
  World* world = World::Current();
  if (!world) return nullptr;
  ResourceCache& cache = world->resources();
  if (cache.Contains(kSpriteKey)) return dynamic_cast<Sprite*>(cache.Find(kSpriteKey));

  auto texture = std::make_unique<Texture2D>(kSize, kSize);
  texture->SetName("<missing>");
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // With size 32 and border 2, columns and rows 0, 1, 30 and 31 are dark.
      const bool edge = x < kBorder || y < kBorder || x >= kSize - kBorder || y >= kSize - kBorder;
      texture->SetPixel(x, y, edge ? Color{0.25f, 0.25f, 0.25f, 1.0f} : Color{0.5f, 0.5f, 0.5f, 1.0f});
    }
  auto sprite = std::make_unique<Sprite>();
  sprite->SetName("<missing>");
  sprite->texture = texture.get();
  sprite->rect = Rect{0, 0, static_cast<float>(kSize), static_cast<float>(kSize)};
  // Taken before the move below empties `sprite`; the cache then owns the object.
  Sprite* made = sprite.get();
  cache.Store(kTextureKey, std::move(texture));
  cache.Store(kSpriteKey, std::move(sprite));
  return made;
}

void SpriteField(FieldVisitor& visitor, std::string_view name, Ref<Sprite>& sprite, const FieldInfo& info) {
  auto* reader = dynamic_cast<JsonFieldReader*>(&visitor);
  const int errorsBefore = reader ? reader->errors() : 0;
  Field(visitor, name, sprite, info);
  // Comparing error counts tells a failed read from a field that is merely empty, which stays
  // empty. Visitors other than the JSON reader never trigger the replacement.
  if (reader && reader->errors() > errorsBefore && !sprite) sprite = MissingSprite();
}

}  // namespace engine
