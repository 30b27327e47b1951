#pragma once
// CanvasOrder: which root canvas is drawn over which — overlays over camera canvases, then the
// camera of higher depth, then the higher sortingOrder, then the later scene root. Drawing and hit
// testing share this one order, so what is seen on top is what a press hits.

#include <vector>

namespace engine {

class Canvas;

// True when canvas `a` is drawn over canvas `b`.
bool CanvasDrawnOver(const Canvas* a, const Canvas* b);
// Sorts root canvases topmost first (stable: equal canvases keep their order).
void SortTopmostFirst(std::vector<Canvas*>& canvases);

}  // namespace engine
