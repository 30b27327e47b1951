#include "engine/core/Gui.h"

#include "engine/core/RuntimeState.h"

namespace engine {
namespace {

// The runtime's pass: a new runtime draws nothing of the last one's.
struct GuiPass {
  std::vector<GuiDrawCommand> commands;
};

std::vector<GuiDrawCommand>& Commands() { return RuntimeState::Get<GuiPass>().commands; }

}  // namespace

void Gui::Label(Rect rect, std::string text, const GuiStyle& style) {
  Commands().push_back({rect, std::move(text), style});
}

const std::vector<GuiDrawCommand>& Gui::Drawn() { return Commands(); }

void Gui::BeginPass() { Commands().clear(); }

}  // namespace engine
