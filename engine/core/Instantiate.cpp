/*
 * Copies an object hierarchy in two passes: CopyNode first builds the objects and components,
 * noting source and copy pairs and a table from old handles to new, then CopyHierarchy carries the
 * field values over with references remapped. The Instantiate forms differ in the placing step
 * they hand to CopyAndPlace, which runs it before the copy is activated. MatchingComponent finds a
 * part of the copy by its place in the original.
 */
#include "engine/core/Instantiate.h"

#include <typeindex>

#include "engine/core/ClassRegistry.h"
#include "engine/core/FieldTape.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Shared by the whole recursion of one copy. The pairs list what the second pass must fill; the
// remap turns a handle inside the original into its counterpart in the copy.
struct CopyJob {
  std::vector<std::pair<Component*, Component*>> pairs;
  RemapTable remap;
};

// Objects and components in the hierarchy, so the copy's tables are made once at their size.
std::size_t CountParts(const GameObject* go) {
  // The component list includes the transform, so an object with a transform and two other
  // components counts 1 + 3 = 4, the number of remap entries it gets.
  std::size_t count = 1 + go->components().size();
  for (const Transform* child : go->transform()->children()) count += CountParts(child->gameObject());
  return count;
}

GameObject* CopyNode(World& w, const GameObject* src, Transform* parent, bool asAsset, CopyJob& job) {
  // The kind of transform is chosen when the object is created, so it must be known before that.
  const bool rect = dynamic_cast<const RectTransform*>(src->transform()) != nullptr;
  GameObject* dst = asAsset ? w.CreateAsset(src->name(), rect) : w.CreateGameObject(src->name(), rect);
  dst->SetLayer(src->layer());
  dst->SetTag(src->tag());
  dst->SetActive(src->activeSelf());
  dst->ReserveComponents(static_cast<int>(src->components().size()));
  job.remap.Add(src->handle(), dst->handle());
  job.remap.Add(src->transform()->handle(), dst->transform()->handle());
  job.pairs.emplace_back(src->transform(), dst->transform());
  for (const auto& c : src->components()) {
    // The copy was created with its transform, and that pair is already noted above.
    if (c.get() == src->transform()) continue;
    // typeid on the dereferenced component gives its actual class, so a derived component is
    // copied as itself and not as its base.
    const ClassInfo* info = ClassRegistry::Instance().Find(std::type_index(typeid(*c)));
    if (!info || !info->addTo) {
      Log::Error("Instantiate: the component " + std::string(typeid(*c).name()) + " on " + src->name() +
                 " is of an unregistered class and is not copied");
      continue;
    }
    Component* dc = dst->AddComponent(*info);
    dc->SetEnabled(c->enabled());
    job.remap.Add(c->handle(), dc->handle());
    job.pairs.emplace_back(c.get(), dc);
  }
  if (parent) dst->transform()->SetParent(parent, false);
  dst->transform()->ReserveChildren(src->transform()->childCount());
  for (Transform* child : src->transform()->children())
    CopyNode(w, child->gameObject(), dst->transform(), asAsset, job);
  return dst;
}

// Copies `original`, lets `place` name and position the copy before any message, then activates it.
template <class F> GameObject* CopyAndPlace(const GameObject* original, F place) {
  World* w = World::Current();
  if (!w || !original) return nullptr;
  GameObject* root = nullptr;
  {
    // CopyHierarchy opens a scope of its own inside this one. This outer scope keeps the build
    // open after that one ends, so no message arrives before the name and pose are set.
    World::BuildScope scope(*w);
    root = CopyHierarchy(original, nullptr, false);
    root->SetName(original->name() + "(Clone)");
    place(root);
  }
  w->Activate(root);
  return root;
}

}  // namespace

GameObject* CopyHierarchy(const GameObject* original, Transform* parent, bool asAsset) {
  World* w = World::Current();
  if (!w || !original) return nullptr;
  World::BuildScope scope(*w);
  CopyJob job;
  const std::size_t parts = CountParts(original);
  job.remap.reserve(parts);
  job.pairs.reserve(parts);
  GameObject* root = CopyNode(*w, original, parent, asAsset, job);
  // Fields wait until each node exists, because a reference may point to a part that is copied
  // later and the remap must already know it.
  FieldTape tape;
  for (auto& [source, destination] : job.pairs) {
    tape.Record(*source);
    tape.Apply(*destination, job.remap);
  }
  return root;
}

GameObject* Instantiate(const GameObject* original) {
  return CopyAndPlace(original, [](GameObject*) {});
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace) {
  return CopyAndPlace(original, [&](GameObject* copy) {
    // The copy is still a root here, so its local scale is its world scale and can take the
    // original's lossyScale. SetParent is then told to keep that world pose.
    if (instantiateInWorldSpace) {
      copy->transform()->SetPositionAndRotation(original->transform()->position(), original->transform()->rotation());
      copy->transform()->SetLocalScale(original->transform()->lossyScale());
    }
    copy->transform()->SetParent(parent, instantiateInWorldSpace);
  });
}

GameObject* Instantiate(const GameObject* original, Vec3 position, Quat rotation, Transform* parent) {
  return CopyAndPlace(original, [&](GameObject* copy) {
    // Parent first, then pose: the position and rotation are world values and must be applied
    // under the final parent.
    if (parent) copy->transform()->SetParent(parent, false);
    copy->transform()->SetPositionAndRotation(position, rotation);
  });
}

Component* MatchingComponent(const GameObject* original, const GameObject* copy, const Component* component) {
  // The path of child indices from the original root to the component's object.
  std::vector<int> path;
  for (const Transform* t = component->transform(); t && t != original->transform(); t = t->parent())
    path.push_back(t->GetSiblingIndex());
  const Transform* target = copy->transform();
  // The path was gathered from the component upwards, so it is walked backwards. For child 0 of
  // the root's child 2 it holds {0, 2}, and the walk takes GetChild(2), then GetChild(0). A
  // component on the root gives an empty path.
  for (auto it = path.rbegin(); it != path.rend() && target; ++it) target = target->GetChild(*it);
  if (!target) return nullptr;
  // Matching goes by rank among components of the same class, not by list index, because
  // unregistered components are left out of the copy and shift the indices. For the third of its
  // class this is 2, and the loop below passes two matches before returning one.
  int sameTypeBefore = 0;
  for (const auto& c : component->gameObject()->components()) {
    if (c.get() == component) break;
    if (typeid(*c) == typeid(*component)) ++sameTypeBefore;
  }
  for (const auto& c : target->gameObject()->components())
    if (typeid(*c) == typeid(*component) && sameTypeBefore-- == 0) return c.get();
  return nullptr;
}

}  // namespace engine
