#include "engine/ui/CanvasOrder.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

int RootIndex(const Canvas* canvas) {
  const World* world = World::Current();
  if (!world) return 0;
  const auto& roots = world->roots();
  const auto it = std::find(roots.begin(), roots.end(), canvas->transform()->root());
  return static_cast<int>(it - roots.begin());
}

}  // namespace

bool CanvasDrawnOver(const Canvas* a, const Canvas* b) {
  if (a->actsAsOverlay() != b->actsAsOverlay()) return a->actsAsOverlay();
  const Camera* ca = a->eventCamera();
  const Camera* cb = b->eventCamera();
  if (ca && cb && ca->depth() != cb->depth()) return ca->depth() > cb->depth();
  if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() > b->sortingOrder();
  return RootIndex(a) > RootIndex(b);
}

void SortTopmostFirst(std::vector<Canvas*>& canvases) {
  // An insertion sort: stable as std::stable_sort is, without its scratch buffer on every press
  // and every drawn frame. There are only a handful of canvases.
  for (std::size_t i = 1; i < canvases.size(); ++i) {
    Canvas* const canvas = canvases[i];
    std::size_t j = i;
    for (; j > 0 && CanvasDrawnOver(canvas, canvases[j - 1]); --j) canvases[j] = canvases[j - 1];
    canvases[j] = canvas;
  }
}

}  // namespace engine
