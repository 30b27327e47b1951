#pragma once
// Registers the UI toolkit's classes (canvas, scaler, raycaster, graphics, controls, groups, the
// event system) with their authored fields (idempotent).

namespace engine {

void RegisterUiClasses();

}  // namespace engine
