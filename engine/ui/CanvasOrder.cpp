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
  std::stable_sort(canvases.begin(), canvases.end(), CanvasDrawnOver);
}

}  // namespace engine
