/*
 * Enters thirteen components in the shared class registry, each under a string equal to its C++
 * class name. The string and the template argument are independent, so renaming a class does not
 * change its registered name. No links between components are made here; they look for one another
 * at run time, as CrackMeshBuilder does for Crack and HandleRaiser for ModelMeshEditor.
 */
#include "game/effects/MeshEffectsClasses.h"

#include "engine/core/ClassRegistry.h"
#include "game/effects/AvatarCloth.h"
#include "game/effects/AvatarClothDemo.h"
#include "game/effects/CombineMesh.h"
#include "game/effects/Crack.h"
#include "game/effects/CrackControl.h"
#include "game/effects/CrackLoop.h"
#include "game/effects/CrackMeshBuilder.h"
#include "game/effects/DeformPusher.h"
#include "game/effects/HandleRaiser.h"
#include "game/effects/MeshDeformer.h"
#include "game/effects/MeshEditorPoint.h"
#include "game/effects/ModelMeshEditor.h"
#include "game/effects/Splitter.h"

void RegisterMeshEffectsClasses() {
  auto& r = engine::ClassRegistry::Instance();
  r.Register<Crack>("Crack");
  r.Register<CrackMeshBuilder>("CrackMeshBuilder");
  r.Register<CrackControl>("CrackControl");
  r.Register<MeshDeformer>("MeshDeformer");
  r.Register<ModelMeshEditor>("ModelMeshEditor");
  r.Register<MeshEditorPoint>("MeshEditorPoint");
  r.Register<CombineMesh>("CombineMesh");
  r.Register<AvatarCloth>("AvatarCloth");
  r.Register<Splitter>("Splitter");
  r.Register<CrackLoop>("CrackLoop");
  r.Register<DeformPusher>("DeformPusher");
  r.Register<HandleRaiser>("HandleRaiser");
  r.Register<AvatarClothDemo>("AvatarClothDemo");
}
