/*
 * Looks for the smallest number of halvings at which all textures fit the atlas, then copies them
 * in. Each round rebuilds the rectangle list and packs it from scratch, and pixels are written
 * only after a round succeeds. Atlas pixels outside the rectangles keep their values.
 */
#include "engine/mesh/TextureAtlas.h"

#include <algorithm>

#include <fmt/format.h>
#include <stb/stb_rect_pack.h>

#include "engine/log/Log.h"

namespace engine {
namespace {

struct Size {
  int w, h;
};

Size SizeAt(const Texture2D* t, int shrink) {
  const int w = t && t->width() > 0 ? t->width() : 1, h = t && t->height() > 0 ? t->height() : 1;
  // Halves by shifting but never below one pixel: 100 x 3 with shrink 3 becomes 12 x 1.
  return {std::max(1, w >> shrink), std::max(1, h >> shrink)};
}

bool TryPack(int width, int height, std::vector<stbrp_rect>& rects) {
  // One node per pixel of width lets the packer place rectangles at exact widths instead of
  // rounding them up.
  std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
  stbrp_context context;
  stbrp_init_target(&context, width, height, nodes.data(), static_cast<int>(nodes.size()));
  return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1;
}

}  // namespace

std::vector<Rect> PackTextures(Texture2D& atlas, const std::vector<const Texture2D*>& textures) {
  const int width = atlas.width(), height = atlas.height();
  if (textures.empty() || width <= 0 || height <= 0) return {};
  std::vector<stbrp_rect> rects(textures.size());
  int shrink = 0;
  for (;; ++shrink) {
    bool smallest = true;
    for (std::size_t i = 0; i < textures.size(); ++i) {
      const Size s = SizeAt(textures[i], shrink);
      // Once all are 1 x 1, another halving changes nothing, so a failed round then ends the
      // search.
      smallest = smallest && s.w == 1 && s.h == 1;
      rects[i] = stbrp_rect{};
      rects[i].id = static_cast<int>(i);
      rects[i].w = s.w;
      rects[i].h = s.h;
    }
    if (TryPack(width, height, rects)) break;
    if (smallest) {
      Log::Error(fmt::format("TextureAtlas: {} textures do not fit into {} x {}", textures.size(), width, height));
      return {};
    }
  }
  std::vector<Rect> out(textures.size());
  for (const stbrp_rect& r : rects) {
    const Texture2D* source = textures[static_cast<std::size_t>(r.id)];
    for (int y = 0; y < r.h; ++y)
      for (int x = 0; x < r.w; ++x) {
        // Scaled textures are sampled at pixel centres: a width of 4 reads at 0.125, 0.375, 0.625
        // and 0.875.
        const Color c =
            source && source->width() > 0
                ? (shrink == 0 ? source->GetPixel(x, y)
                               : source->GetPixelBilinear((static_cast<float>(x) + 0.5f) / static_cast<float>(r.w),
                                                          (static_cast<float>(y) + 0.5f) / static_cast<float>(r.h)))
                : Color{1, 1, 1, 1};
        atlas.SetPixel(r.x + x, r.y + y, c);
      }
    // Stored by id, which is the texture's place in the input. A 64 x 64 texture at (128, 0) in a
    // 256 x 128 atlas gives 0.5, 0, 0.25, 0.5.
    out[static_cast<std::size_t>(r.id)] =
        Rect{static_cast<float>(r.x) / static_cast<float>(width), static_cast<float>(r.y) / static_cast<float>(height),
             static_cast<float>(r.w) / static_cast<float>(width), static_cast<float>(r.h) / static_cast<float>(height)};
  }
  return out;
}

}  // namespace engine
