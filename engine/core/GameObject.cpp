/*
 * Creates, finds, switches and tears down scene objects. The lookups search the current world's
 * roots or object list for objects active in the hierarchy, and give null or an empty list when
 * there is no world. Setters store their value on the object; a new layer is then told to the
 * transform's observers and a new active flag to the world. Tags are pointers into one shared set.
 */
#include "engine/core/GameObject.h"

#include <set>

#include "engine/core/ClassRegistry.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// The one copy of a tag (entries never move nor go).
const std::string* InternTag(std::string_view tag) {
  // std::less<> lets find take the string_view as it is, so a string is built only for a tag not
  // met before.
  static std::set<std::string, std::less<>> tags;
  auto it = tags.find(tag);
  if (it == tags.end()) it = tags.emplace(tag).first;
  return &*it;
}

// Needs a current world, which Find has checked. "Canvas/Main/Title" splits into the root name
// "Canvas" and "Main/Title" for Transform::Find. Roots may share a name, so one that lacks the
// rest of the path does not end the search.
GameObject* FindByPath(std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (Transform* root : World::Current()->roots()) {
    GameObject* go = root->gameObject();
    if (!go->activeInHierarchy() || go->name() != rootName) continue;
    Transform* found = slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
    if (found && found->gameObject()->activeInHierarchy()) return found->gameObject();
  }
  return nullptr;
}

}  // namespace

GameObject::GameObject() : tag_(InternTag("Untagged")) {}
GameObject::~GameObject() {
  // The transform goes last: the other components may still read it (or stop watching it) as they
  // go. One that lives in this object is let go by its entry rather than deleted.
  std::vector<std::unique_ptr<Component>> owned;
  // Emptying the member first means a component that queries this object while being destroyed
  // meets an empty list, not half-destroyed entries.
  owned.swap(components_);
  for (std::size_t i = 1; i < owned.size(); ++i) owned[i].reset();
  const bool inside = TransformInside();
  // The storage is part of this object, so deleting the pointer would free memory that was never
  // allocated by itself; its destructor is run by hand below instead.
  if (inside && !owned.empty() && owned[0].get() == transform_) static_cast<void>(owned[0].release());
  owned.clear();
  if (inside) transform_->~Transform();
}

GameObject* GameObject::Create(std::string name, bool rectTransform) {
  World* w = World::Current();
  return w ? w->CreateGameObject(std::move(name), rectTransform) : nullptr;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  World* w = World::Current();
  if (!w) return nullptr;
  if (nameOrPath.find('/') != std::string_view::npos) {
    // The slash just found proves the text is not empty, so front() is valid. "/Canvas/Main"
    // becomes "Canvas/Main".
    if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    return FindByPath(nameOrPath);
  }
  for (const auto& go : w->objects())
    if (go && go->activeInHierarchy_ && go->name() == nameOrPath) return go.get();
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  if (World* w = World::Current())
    for (const auto& go : w->objects())
      if (go && go->activeInHierarchy_ && *go->tag_ == tag) out.push_back(go.get());
  return out;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  if (World* w = World::Current())
    for (const auto& go : w->objects())
      if (go && go->activeInHierarchy_ && *go->tag_ == tag) return go.get();
  return nullptr;
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("GameObject " + name() + ": layer " + std::to_string(layer) + " is outside 0..31");
    return;
  }
  if (layer_ == layer) return;
  layer_ = layer;
  // Told after the store, so an observer that asks for the layer reads the new one.
  transform_->NotifyObservers(TransformChange::Layer);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  World* w = World::Current();
  // During a build only the flag is stored; CopyAndPlace, for one, activates its copy after its
  // scope has closed.
  if (w && !isAsset_ && !w->IsBuilding()) w->RefreshActivation(this);
}

void GameObject::SetTag(std::string_view tag) { tag_ = InternTag(tag); }

// The root's flag decides for the whole hierarchy; a child's own flag is not consulted.
bool GameObject::IsPersistent() const { return transform_->root()->gameObject()->persistent_; }

Component* GameObject::AddComponent(const ClassInfo& info) { return info.addTo ? info.addTo(*this) : nullptr; }

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  // The owner is set before the world hears of the component, since the component's own lookups go
  // through gameObject_.
  c->gameObject_ = this;
  components_.push_back(std::move(component));
  if (World* w = World::Current()) w->OnComponentAttached(c);
  return c;
}

}  // namespace engine
