#pragma once
// Registers the mesh module's components with the class registry.

namespace engine {

void RegisterMeshClasses();

}  // namespace engine
