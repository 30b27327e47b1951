/*
 * A single call enters these component types in the engine's shared class registry, each under a
 * string equal to its C++ name. Where a class names a parent from this list, the parent's own line
 * comes first. The compiler does not tie these strings to the C++ classes, so a renamed or
 * re-parented class has to be changed here as well.
 */
#include "game/stacking/StackingClasses.h"

#include "engine/core/ClassRegistry.h"
#include "game/stacking/ContainerAutoGenerate.h"
#include "game/stacking/ContainerController.h"
#include "game/stacking/ContainerObject.h"
#include "game/stacking/ContainerRoomLimit.h"
#include "game/stacking/ContainerSortBase.h"
#include "game/stacking/Cube.h"
#include "game/stacking/Dollar.h"
#include "game/stacking/DollarStore.h"
#include "game/stacking/GetStore.h"
#include "game/stacking/SetStore.h"
#include "game/stacking/StackObjectManager.h"
#include "game/stacking/WayPointWalker.h"

void RegisterStackingClasses() {
  auto& r = engine::ClassRegistry::Instance();
  r.Register<CollectableObjectBase>("CollectableObjectBase");
  // The parent's name is the fourth argument, so the two before it are passed empty to reach it.
  r.Register<Dollar>("Dollar", "", {}, "CollectableObjectBase");
  r.Register<Cube>("Cube", "", {}, "CollectableObjectBase");
  r.Register<StackObjectManager>("StackObjectManager");
  r.Register<ContainerObject>("ContainerObject");
  r.Register<ContainerController>("ContainerController");
  r.Register<ContainerRoomLimit>("ContainerRoomLimit");
  r.Register<ContainerSortBase>("ContainerSortBase");
  r.Register<ContainerSortSingle>("ContainerSortSingle", "", {}, "ContainerSortBase");
  r.Register<ContainerSortMulti>("ContainerSortMulti", "", {}, "ContainerSortBase");
  r.Register<ContainerSortFree>("ContainerSortFree", "", {}, "ContainerSortBase");
  r.Register<ContainerSortRecycle>("ContainerSortRecycle", "", {}, "ContainerSortBase");
  r.Register<ContainerAutoGenerate>("ContainerAutoGenerate");
  // StoreBase has pure virtual methods and cannot be instantiated; its entry is the parent that
  // the three stores below name.
  r.Register<StoreBase>("StoreBase");
  r.Register<GetStore>("GetStore", "", {}, "StoreBase");
  r.Register<SetStore>("SetStore", "", {}, "StoreBase");
  r.Register<DollarStore>("DollarStore", "", {}, "StoreBase");
  r.Register<WayPointWalker>("WayPointWalker");
}
