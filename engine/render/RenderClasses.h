#pragma once
// Registers the render module's classes (cameras, mesh filters, mesh and skinned-mesh renderers, materials) with
// their authored fields (idempotent).

namespace engine {

void RegisterRenderClasses();

}  // namespace engine
