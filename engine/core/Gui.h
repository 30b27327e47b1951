#pragma once
// Gui: the immediate-mode debug overlay. Behaviours draw in their OnGUI pass; every frame's draw
// calls are recorded, so a headless run (or a test) can read what was shown, and a window draws it.

#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

namespace engine {

struct GuiStyle {
  int fontSize = 14;
  Color textColor = Color{1, 1, 1, 1};
};

struct GuiDrawCommand {
  Rect rect;  // screen pixels, origin top-left as overlays use
  std::string text;
  GuiStyle style;
};

class Gui {
public:
  static void Label(Rect rect, std::string text, const GuiStyle& style = {});
  // What the last overlay pass drew.
  static const std::vector<GuiDrawCommand>& Drawn();
  // Starts a new overlay pass (called by the runtime).
  static void BeginPass();
};

}  // namespace engine
