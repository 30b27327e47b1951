/*
 * Keeps one process-wide list of label commands, to which Label appends in call order until
 * BeginPass empties it for the next pass.
 */
#include "engine/core/Gui.h"

namespace engine {
namespace {
std::vector<GuiDrawCommand>& Commands() {
  static std::vector<GuiDrawCommand> commands;
  return commands;
}
}  // namespace

void Gui::Label(Rect rect, std::string text, const GuiStyle& style) {
  Commands().push_back({rect, std::move(text), style});
}

const std::vector<GuiDrawCommand>& Gui::Drawn() { return Commands(); }

void Gui::BeginPass() { Commands().clear(); }

}  // namespace engine
