/*
 * Makes OwnedMesh known to the class registry under a plain and a qualified string.
 */
#include "engine/mesh/MeshClasses.h"

#include "engine/core/ClassRegistry.h"
#include "engine/mesh/OwnedMesh.h"

namespace engine {

void RegisterMeshClasses() { ClassRegistry::Instance().Register<OwnedMesh>("OwnedMesh", "Engine.OwnedMesh"); }

}  // namespace engine
