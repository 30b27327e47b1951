#include "engine/core/World.h"

#include <algorithm>
#include <limits>
#include <new>
#include <typeindex>

#include "engine/core/ClassRegistry.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

World* currentWorld = nullptr;
constexpr double kEndOfThisFrame = -std::numeric_limits<double>::infinity();
constexpr std::uint32_t kNoTickSlot = static_cast<std::uint32_t>(-1);  // not in a tick's list

}  // namespace

World::World() : previous_(currentWorld) { currentWorld = this; }

World::~World() {
  tearingDown_ = true;
  // Handlers may make new objects while everything goes; those later ones go without messages.
  for (std::size_t budget = roots_.size() * 2 + 64; !roots_.empty() && budget > 0; --budget)
    DestroyObject(roots_.View().back()->gameObject());
  while (roots_.PopBack()) {}
  resources_.Clear();
  for (auto& go : objects_)
    if (go) DeleteSubtree(go.get());
  objects_.clear();
  currentWorld = previous_;
}

World* World::Current() { return currentWorld; }

GameObject* World::NewObject(std::string name, bool rectTransform, bool asset) {
  std::unique_ptr<GameObject> owned(new GameObject());
  GameObject* go = owned.get();
  go->SetName(std::move(name));
  go->isAsset_ = asset;
  go->ownerIndex_ = objects_.size();
  objects_.push_back(std::move(owned));
  // A plain transform lives inside its object (one allocation less per object); its entry in the
  // component list never deletes it (see ~GameObject).
  Transform* t = rectTransform ? static_cast<Transform*>(new RectTransform()) : new (go->transformStorage_) Transform();
  go->transform_ = t;
  t->gameObject_ = go;
  // Nearly every object gets a component besides its transform: room for one at once.
  go->components_.reserve(2);
  go->components_.emplace_back(t);
  if (!asset) {
    AddRoot(go->transform_);
    if (!IsBuilding()) RefreshActivation(go);
  }
  return go;
}

GameObject* World::CreateGameObject(std::string name, bool rectTransform) {
  return NewObject(std::move(name), rectTransform, false);
}

GameObject* World::CreateAsset(std::string name, bool rectTransform) {
  return NewObject(std::move(name), rectTransform, true);
}

void World::OnComponentAttached(Component* c) {
  if (auto* b = dynamic_cast<MonoBehaviour*>(c)) {
    for (int tick = 0; tick < MonoBehaviour::kTickCount; ++tick) {
      b->tickSlot_[tick] = static_cast<std::uint32_t>(ticks_[tick].size());
      ticks_[tick].push_back(b);
    }
  }
  if (!c->gameObject_->isAsset_ && !IsBuilding()) RefreshComponent(c);
}

void World::RefreshComponent(Component* c) {
  GameObject* go = c->gameObject_;
  if (c->destroying_ || go->isAsset_) return;
  const ObjectHandle h = c->handle();
  if (go->activeInHierarchy_ && !c->awoken_) {
    c->awoken_ = true;
    if (auto* b = dynamic_cast<MonoBehaviour*>(c)) pendingStarts_.push_back(b->handle());
    Guard("Awake", c, [c] { c->Awake(); });
    if (!ObjectTable::Resolve(h) || c->destroying_) return;
  }
  const bool wanted = go->activeInHierarchy_ && c->enabled_;
  if (wanted && !c->enabledNotified_) {
    c->enabledNotified_ = true;
    Guard("OnEnable", c, [c] { c->OnEnable(); });
  } else if (!wanted) {
    SendDisable(c);
  }
}

void World::SendDisable(Component* c) {
  if (!c->enabledNotified_) return;
  c->enabledNotified_ = false;
  Guard("OnDisable", c, [c] { c->OnDisable(); });
}

void World::StopTicking(Component* c) {
  if (auto* b = dynamic_cast<MonoBehaviour*>(c)) {
    for (int tick = 0; tick < MonoBehaviour::kTickCount; ++tick)
      if (b->tickSlot_[tick] != kNoTickSlot) {
        ticks_[tick][b->tickSlot_[tick]] = nullptr;
        tickGaps_[tick] = true;
      }
  }
}

void World::RefreshActivation(GameObject* go) {
  if (go->isAsset_ || go->destroying_) return;
  // The whole subtree's flags first: a handler (an Awake looking up its children) then sees the
  // hierarchy as it now is.
  MarkActiveInHierarchy(go);
  SendActivation(go);
}

void World::MarkActiveInHierarchy(GameObject* go) {
  Transform* parent = go->transform_->parent_;
  go->activeInHierarchy_ = go->activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
  for (Transform* child : go->transform_->children_.View()) {
    GameObject* o = child->gameObject();
    if (!o->isAsset_ && !o->destroying_) MarkActiveInHierarchy(o);
  }
}

void World::SendActivation(GameObject* go) {
  if (go->isAsset_ || go->destroying_) return;
  const ObjectHandle h = go->handle();
  // A handler may remove the entry just refreshed (or one before it); then the next one is at i.
  for (std::size_t i = 0; i < go->components_.size();) {
    const ObjectHandle ch = go->components_[i]->handle();
    RefreshComponent(go->components_[i].get());
    if (!ObjectTable::Resolve(h)) return;
    if (i < go->components_.size() && go->components_[i]->handle() == ch) ++i;
  }
  const SiblingList& children = go->transform_->children_;
  for (std::size_t i = 0; i < children.size();) {
    const ObjectHandle ch = children.View()[i]->handle();
    SendActivation(children.View()[i]->gameObject());
    if (!ObjectTable::Resolve(h)) return;
    if (i < children.size() && children.View()[i]->handle() == ch) ++i;
  }
}

void World::Activate(GameObject* root) {
  if (!IsBuilding() && root) RefreshActivation(root);
}

void World::OnParentChanged(Transform* t, Transform* oldParent) {
  GameObject* go = t->gameObject();
  if (go->isAsset_) return;
  if (!oldParent) RemoveRoot(t);
  if (!t->parent_) AddRoot(t);
  if (!IsBuilding()) RefreshActivation(go);
}

void World::AddRoot(Transform* t, int index) {
  if (index < 0 || index >= static_cast<int>(roots_.size())) roots_.PushBack(t);
  else roots_.Insert(t, static_cast<std::size_t>(index));
}

void World::RemoveRoot(Transform* t) { roots_.Remove(t); }

void World::Destroy(Object* object, float delay, double now) {
  if (!object) return;
  destroys_.push_back({object->handle(), delay > 0.0f ? now + delay : kEndOfThisFrame});
}

void World::DestroyImmediate(Object* object) {
  if (!object) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) DestroyObject(go);
  else if (auto* c = dynamic_cast<Component*>(object)) DestroyComponent(c);
  else Log::Error("Destroy: " + object->name() + " is an asset; assets are released with Resources::UnloadAll");
}

void World::SetPersistent(Object* object) {
  // Scene loads keep whole hierarchies, so the mark goes on the root.
  GameObject* go = dynamic_cast<GameObject*>(object);
  if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject_;
  if (go) go->transform()->root()->gameObject()->persistent_ = true;
}

void World::DestroyComponent(Component* c) {
  if (c->destroying_) return;
  if (c == c->gameObject_->transform_) {
    Log::Error("Destroy: the Transform of " + c->name() + " cannot be removed; destroy the game object");
    return;
  }
  c->destroying_ = true;
  SendDisable(c);
  if (c->awoken_ && !c->destroyNotified_) {
    c->destroyNotified_ = true;
    Guard("OnDestroy", c, [c] { c->OnDestroy(); });
  }
  StopTicking(c);
  auto& list = c->gameObject_->components_;
  const auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);
}

void World::CollectDoomed(GameObject* go) {
  // Parts that an outer destroy holds already (a handler destroying an ancestor) stay its own.
  if (go->destroying_) return;
  go->destroying_ = true;
  go->destroyDepth_ = destroyDepth_;
  doomed_.push_back(go);
  for (Transform* child : go->transform_->children()) CollectDoomed(child->gameObject());
}

void World::DestroyObject(GameObject* go) {
  if (go->destroying_) return;
  // One scratch list serves nested destroys: each call owns the part from `first` on, and reads it
  // by position, since a nested call may grow the list.
  const std::size_t first = doomed_.size();
  ++destroyDepth_;
  CollectDoomed(go);
  // Everything in the subtree is marked first, so a handler destroying a part of it meanwhile
  // changes nothing: each part still hears its messages once, in the order below.
  for (std::size_t k = first; k < doomed_.size(); ++k)
    for (auto& c : doomed_[k]->components_) c->destroying_ = true;
  // Every component hears OnDisable before any hears OnDestroy, as the whole subtree goes at once.
  for (std::size_t k = first; k < doomed_.size(); ++k) {
    GameObject* o = doomed_[k];
    for (std::size_t i = 0; i < o->components_.size(); ++i) SendDisable(o->components_[i].get());
  }
  for (std::size_t k = first; k < doomed_.size(); ++k) {
    GameObject* o = doomed_[k];
    o->activeInHierarchy_ = false;
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      c->destroying_ = true;  // one added by a handler during the disable pass
      if (c->awoken_ && !c->destroyNotified_) {
        c->destroyNotified_ = true;
        Guard("OnDestroy", c, [c] { c->OnDestroy(); });
      }
    }
  }
  doomed_.resize(first);
  Transform* t = go->transform_;
  if (t->parent_) {
    t->parent_->children_.Remove(t);
    t->UnlistClean();
    t->parent_ = nullptr;
  } else if (!go->isAsset_) {
    RemoveRoot(t);
  }
  DeleteSubtree(go);
  --destroyDepth_;
}

void World::DeleteSubtree(GameObject* go) {
  auto& children = go->transform_->children_;
  while (Transform* child = children.PopBack()) {
    child->UnlistClean();
    child->parent_ = nullptr;
    GameObject* o = child->gameObject();
    // A part an outer destroy still works on is cut loose here; that destroy deletes it.
    if (o->destroying_ && o->destroyDepth_ < destroyDepth_) continue;
    DeleteSubtree(o);
  }
  for (auto& c : go->components_) StopTicking(c.get());
  const std::size_t index = go->ownerIndex_;
  objects_[index].reset();
  objectsHaveGaps_ = true;
}

template <class F> void World::TickPass(int tick, F call) {
  std::vector<MonoBehaviour*>& list = ticks_[tick];
  for (std::size_t i = 0; i < list.size(); ++i) {
    MonoBehaviour* b = list[i];
    if (!b || !b->started_ || !b->enabledNotified_) continue;
    call(b);
    // Found idle (and not destroyed by the call): it leaves this tick's list for good.
    if (list[i] == b && (b->idleTicks_ >> tick) & 1u) {
      list[i] = nullptr;
      b->tickSlot_[tick] = kNoTickSlot;
      tickGaps_[tick] = true;
    }
  }
}

void World::RunStarts() {
  bool progress = true;
  while (progress && !pendingStarts_.empty()) {
    progress = false;
    pendingSwap_.clear();
    pendingSwap_.swap(pendingStarts_);
    for (ObjectHandle h : pendingSwap_) {
      auto* b = static_cast<MonoBehaviour*>(ObjectTable::Resolve(h));
      if (!b || b->started_ || b->destroying_) continue;
      if (!b->enabledNotified_) {
        pendingStarts_.push_back(h);
        continue;
      }
      b->started_ = true;
      progress = true;
      Guard("Start", b, [b] { b->Start(); });
    }
  }
}

void World::RunUpdates() {
  TickPass(MonoBehaviour::kUpdateTick, [](MonoBehaviour* b) { Guard("Update", b, [b] { b->Update(); }); });
}
void World::RunFixedUpdates() {
  TickPass(MonoBehaviour::kFixedUpdateTick,
           [](MonoBehaviour* b) { Guard("FixedUpdate", b, [b] { b->FixedUpdate(); }); });
}
void World::RunLateUpdates() {
  TickPass(MonoBehaviour::kLateUpdateTick, [](MonoBehaviour* b) { Guard("LateUpdate", b, [b] { b->LateUpdate(); }); });
}
void World::RunGui() {
  TickPass(MonoBehaviour::kGuiTick, [](MonoBehaviour* b) { Guard("OnGUI", b, [b] { b->OnGUI(); }); });
}

void World::EndFrame(double now) {
  // Destroy handlers may destroy more; those still go this frame, within a bound.
  for (int round = 0; round < 16 && !destroys_.empty(); ++round) {
    destroysSwap_.clear();
    destroysSwap_.swap(destroys_);
    bool any = false;
    for (const DueDestroy& d : destroysSwap_) {
      if (d.due > now) {
        destroys_.push_back(d);
        continue;
      }
      if (Object* o = ObjectTable::Resolve(d.handle)) {
        DestroyImmediate(o);
        any = true;
      }
    }
    if (!any) break;
  }
  Compact();
}

void World::Compact() {
  if (objectsHaveGaps_) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      if (!objects_[i]) continue;
      objects_[i]->ownerIndex_ = out;
      if (out != i) objects_[out] = std::move(objects_[i]);
      ++out;
    }
    objects_.resize(out);
    objectsHaveGaps_ = false;
  }
  for (int tick = 0; tick < MonoBehaviour::kTickCount; ++tick) {
    if (!tickGaps_[tick]) continue;
    std::vector<MonoBehaviour*>& list = ticks_[tick];
    std::size_t out = 0;
    for (MonoBehaviour* b : list) {
      if (!b) continue;
      b->tickSlot_[tick] = static_cast<std::uint32_t>(out);
      list[out++] = b;
    }
    list.resize(out);
    tickGaps_[tick] = false;
  }
}

void World::DestroySceneObjects() {
  std::vector<ObjectHandle> roots;
  roots.reserve(roots_.size());
  for (Transform* root : roots_.View()) roots.push_back(root->gameObject()->handle());
  for (ObjectHandle h : roots) {
    auto* go = static_cast<GameObject*>(ObjectTable::Resolve(h));
    if (go && !go->persistent_) DestroyObject(go);
  }
}

void World::ReportHandlerFailure(const char* what, const Component* c, const char* message) {
  ReportHandlerFailure(what, c ? c->handle() : ObjectHandle{}, c ? &typeid(*c) : nullptr, message);
}

void World::ReportHandlerFailure(const char* what, ObjectHandle handle, const std::type_info* type,
                                 const char* message) {
  const ClassInfo* info = type ? ClassRegistry::Instance().Find(std::type_index(*type)) : nullptr;
  const std::string typeName = info ? info->name : std::string("component");
  const Object* live = ObjectTable::Resolve(handle);
  const std::string where = live ? "on '" + live->name() + "'" : std::string("on a destroyed object");
  Log::Error(std::string(what) + " of " + typeName + " " + where + " failed: " + message);
}

}  // namespace engine
