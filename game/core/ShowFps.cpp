/*
 * Draws the frame rate as a whole number, the reciprocal of the smoothed frame time rounded down:
 * 0.016 seconds gives 62.5 and shows 62. The text style is described as a nested struct beside the
 * base class's fields.
 */
#include "game/core/ShowFps.h"

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"

void ShowFps::Describe(engine::FieldVisitor& visitor) {
  MonoBehaviour::Describe(visitor);
  visitor.VisitStruct("style",
                      {&style,
                       [](void* o, engine::FieldVisitor& v) {
                         // The untyped pointer stands for the &style passed beside this function,
                         // so the cast must match that member's type.
                         auto& s = *static_cast<engine::GuiStyle*>(o);
                         engine::Field(v, "fontSize", s.fontSize);
                         engine::Field(v, "textColor", s.textColor);
                       }},
                      {});
}

void ShowFps::OnGUI() {
  // Frozen time (time scale 0) makes the rate infinite; the conversion saturates instead of wrapping.
  const int fps = engine::Mathf::FloorToInt(1.0f / engine::Time::smoothDeltaTime());
  engine::Gui::Label(engine::Rect{30.0f, 10.0f, 500.0f, 400.0f}, std::to_string(fps), style);
}
