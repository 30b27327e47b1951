/*
 * Enters the UI component types in the shared class registry, each under a short and a dotted
 * name. The render classes are registered first, so one call covers both sets.
 */
#include "engine/ui/UiClasses.h"

#include "engine/core/ClassRegistry.h"
#include "engine/render/RenderClasses.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterUiClasses() {
  RegisterRenderClasses();
  auto& r = ClassRegistry::Instance();
  r.Register<Canvas>("Canvas", "Engine.UI.Canvas");
  r.Register<CanvasScaler>("CanvasScaler", "Engine.UI.CanvasScaler");
  r.Register<GraphicRaycaster>("GraphicRaycaster", "Engine.UI.GraphicRaycaster");
  // Image and Text each describe the fields of their base Graphic themselves; Graphic gets no
  // entry of its own here.
  r.Register<Image>("Image", "Engine.UI.Image");
  r.Register<Text>("Text", "Engine.UI.Text");
  r.Register<Button>("Button", "Engine.UI.Button");
  r.Register<CanvasGroup>("CanvasGroup", "Engine.UI.CanvasGroup");
  r.Register<EventSystem>("EventSystem", "Engine.UI.EventSystem");
}

}  // namespace engine
