#include "engine/ui/UiModule.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

void UpdateCanvasLayouts() {
  // A layout update sends no messages, so the list cannot change under the loop.
  for (Canvas* canvas : Canvas::enabledCanvases()) canvas->UpdateRootLayout();
}

}  // namespace

void UiModule::EnsureRunning() {
  if (Runtime* runtime = Runtime::Current()) runtime->Module<UiModule>();
}

void UiModule::BeforeUpdate() {
  UpdateCanvasLayouts();
  if (EventSystem* events = EventSystem::current()) events->Process();
}

void UiModule::AfterLateUpdate() { UpdateCanvasLayouts(); }

}  // namespace engine
