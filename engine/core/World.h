#pragma once
// World: owns every game object of a run and sends the lifecycle messages.
//
// One world is current at a time (World::Current()); the static helpers of GameObject, Object and
// Resources act on it. The world keeps its behaviours in creation order for the tick passes,
// defers Destroy to the end of the frame (or a later game time), and builds copied or loaded
// hierarchies with messages held back until the whole hierarchy exists.
//
// Exceptions thrown by a message handler are caught per handler and logged as errors, so one
// faulty behaviour cannot stop the frame for the others.

#include <exception>
#include <memory>
#include <string>
#include <typeinfo>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SiblingList.h"

namespace engine {

class World {
public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* Current();

  GameObject* CreateGameObject(std::string name, bool rectTransform = false);
  // An object for a template asset: never active in the hierarchy, found by no scene query.
  GameObject* CreateAsset(std::string name, bool rectTransform = false);

  void Destroy(Object* object, float delay, double now);
  void DestroyImmediate(Object* object);
  void SetPersistent(Object* object);

  // While a hierarchy is being built, lifecycle messages wait; Activate sends them for a root.
  class BuildScope {
  public:
    explicit BuildScope(World& world) : world_(world) { ++world_.building_; }
    ~BuildScope() { --world_.building_; }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

  private:
    World& world_;
  };
  bool IsBuilding() const { return building_ > 0; }
  void Activate(GameObject* root);

  // Frame passes, in the order the runtime calls them.
  void RunStarts();
  void RunUpdates();
  void RunFixedUpdates();
  void RunLateUpdates();
  void RunGui();
  // End of frame: due destroys (game time `now`), then list compaction.
  void EndFrame(double now);
  // Destroys every root object that is neither persistent nor an asset (a scene change).
  void DestroySceneObjects();

  // Root objects of the scene, in order (assets excluded).
  const std::vector<Transform*>& roots() const { return roots_.View(); }
  // Every live game object in creation order (assets included); may hold nullptr gaps until the
  // end of the frame.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  ResourceCache& resources() { return resources_; }

  // Runs `f` as a message handler: a thrown exception is logged with `what` and swallowed.
  // The handler may destroy its own component before it throws, so the report names it by what
  // was read before the call.
  template <class F> static void Guard(const char* what, const Component* c, F&& f) {
    const ObjectHandle handle = c ? c->handle() : ObjectHandle{};
    const std::type_info* type = c ? &typeid(*c) : nullptr;
    try {
      f();
    } catch (const std::exception& e) { ReportHandlerFailure(what, handle, type, e.what()); } catch (...) {
      ReportHandlerFailure(what, handle, type, "unknown exception");
    }
  }
  static void ReportHandlerFailure(const char* what, const Component* c, const char* message);
  static void ReportHandlerFailure(const char* what, ObjectHandle handle, const std::type_info* type,
                                   const char* message);

private:
  friend class GameObject;
  friend class Transform;
  friend class Component;

  GameObject* NewObject(std::string name, bool rectTransform, bool asset);
  void OnComponentAttached(Component* c);
  // Sets active-in-hierarchy over go's subtree, then sends the messages that follow from it.
  void RefreshActivation(GameObject* go);
  void MarkActiveInHierarchy(GameObject* go);
  // Per object, depth first from go: its components in order (Awake, then OnEnable or OnDisable).
  void SendActivation(GameObject* go);
  void RefreshComponent(Component* c);
  // OnDisable, if the component last heard OnEnable.
  void SendDisable(Component* c);
  // A behaviour leaves the tick passes.
  void StopTicking(Component* c);
  void OnParentChanged(Transform* t, Transform* oldParent);
  void DestroyComponent(Component* c);
  void DestroyObject(GameObject* go);
  void DeleteSubtree(GameObject* go);
  // Marks and lists, in depth-first order, the parts of go's subtree no destroy holds yet.
  void CollectDoomed(GameObject* go);
  void Compact();
  void AddRoot(Transform* t, int index = -1);
  void RemoveRoot(Transform* t);
  template <class F> void TickPass(int tick, F call);

  std::vector<std::unique_ptr<GameObject>> objects_;
  SiblingList roots_;
  // Per tick, the behaviours that may override it, in creation order (nullptr where one was
  // destroyed or found idle, until the end of the frame closes the gaps).
  std::vector<MonoBehaviour*> ticks_[MonoBehaviour::kTickCount];
  bool tickGaps_[MonoBehaviour::kTickCount] = {};
  std::vector<ObjectHandle> pendingStarts_;  // awoken behaviours waiting for Start
  std::vector<ObjectHandle> pendingSwap_;
  struct DueDestroy {
    ObjectHandle handle;
    double due;
  };
  std::vector<DueDestroy> destroys_;
  std::vector<DueDestroy> destroysSwap_;
  ResourceCache resources_;
  std::vector<GameObject*> doomed_;  // the subtrees being destroyed, outermost destroy first
  int destroyDepth_ = 0;             // nesting of destroys (a handler destroying more at once)
  int building_ = 0;
  bool objectsHaveGaps_ = false;
  bool tearingDown_ = false;
  World* previous_ = nullptr;
};

}  // namespace engine
