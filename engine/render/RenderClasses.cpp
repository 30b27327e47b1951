/*
 * Enters the render components and Material in the shared class registry, each under a short name
 * and an "Engine." name.
 */
#include "engine/render/RenderClasses.h"

#include "engine/core/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {

// Both names are plain strings tied to the type by the template argument, so renaming a C++ class
// leaves them as they are.
void RegisterRenderClasses() {
  auto& r = ClassRegistry::Instance();
  r.Register<Camera>("Camera", "Engine.Camera");
  r.Register<MeshFilter>("MeshFilter", "Engine.MeshFilter");
  r.Register<MeshRenderer>("MeshRenderer", "Engine.MeshRenderer");
  r.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer", "Engine.SkinnedMeshRenderer");
  r.Register<Material>("Material", "Engine.Material");
  r.Register<TextMesh>("TextMesh", "Engine.TextMesh");
  r.Register<Light>("Light", "Engine.Light");
}

}  // namespace engine
