#pragma once
// Transform: position, rotation and scale of a game object, and its place in the hierarchy.
//
// Local values are stored; world values are derived through the parents and cached: a change marks
// the transform and its subtree dirty, and a read rebuilds only what is dirty on its way up. Each
// transform lists its children whose cached pose is clean, and a change walks only those: a child
// already dirty has a dirty subtree, so moving a parent of thousands of unread children (the box of
// cubes on the car) costs as little as moving a leaf. Children keep their order (the sibling index). Euler angles are
// degrees applied z, then x, then y, and read back in 0..360. Scale through rotated parents is approximated per axis,
// as engines usually do.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SiblingList.h"
#include "engine/math/Math.h"

namespace engine {

enum class Space { World, Self };

class Transform;

// What changed about a watched transform: its world pose through its own or a parent's local pose
// (told once until the pose is read again), its place in the hierarchy (its own or a parent's;
// always told), or its object's layer.
enum class TransformChange { Pose, Parent, Layer };

class TransformObserver {
public:
  virtual void OnTransformChanged(Transform& transform, TransformChange change) = 0;

protected:
  ~TransformObserver() = default;
};

class Transform : public Component {
public:
  ~Transform() override { UnlistClean(); }

  // Local values.
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q);
  Vec3 localEulerAngles() const;
  void SetLocalEulerAngles(Vec3 degrees);
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);

  // World values.
  Vec3 position() const;
  void SetPosition(Vec3 p);
  Quat rotation() const;
  void SetRotation(Quat q);
  Vec3 eulerAngles() const;
  void SetEulerAngles(Vec3 degrees);
  Vec3 lossyScale() const;
  void SetPositionAndRotation(Vec3 p, Quat q);

  Vec3 forward() const { return rotation() * kVecForward; }
  Vec3 right() const { return rotation() * kVecRight; }
  Vec3 up() const { return rotation() * kVecUp; }
  void SetForward(Vec3 direction);

  Mat4 localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const;

  Vec3 TransformPoint(Vec3 p) const;
  Vec3 InverseTransformPoint(Vec3 p) const;
  Vec3 TransformDirection(Vec3 d) const;  // rotation only
  Vec3 InverseTransformDirection(Vec3 d) const;
  Vec3 TransformVector(Vec3 v) const;  // rotation and scale
  Vec3 InverseTransformVector(Vec3 v) const;

  void Translate(Vec3 translation, Space relativeTo = Space::Self);
  void Rotate(Vec3 eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(Vec3 axis, float degrees, Space relativeTo = Space::Self);
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  void LookAt(Vec3 worldPosition, Vec3 worldUp = kVecUp);
  void LookAt(const Transform* target, Vec3 worldUp = kVecUp);

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // Re-parents; with worldPositionStays the world pose is kept, otherwise the local one. Parenting
  // to oneself or a descendant is refused with an error line.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_.View(); }
  // A descendant by slash path of child names ("Body/Gun"); "" is this transform.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;  // true for itself too
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  void DetachChildren();
  // Room for `count` children without growing (for builders that know how many come).
  void ReserveChildren(int count) { children_.Reserve(static_cast<std::size_t>(std::max(count, 0))); }
  // The slash path from the root ("Root/Body/Gun").
  std::string HierarchyPath() const;

  void Describe(FieldVisitor& visitor) override;

  // Observers hear of changes to this transform's world pose (see TransformObserver); each must
  // leave before this transform goes.
  void AddObserver(TransformObserver* observer);
  // Room for `count` observers without growing (for pooled objects that join physics in play).
  void ReserveObservers(int count) { observers_.reserve(static_cast<std::size_t>(std::max(count, 0))); }
  void RemoveObserver(TransformObserver* observer);
  // Tells this transform's own observers (not its children's).
  void NotifyObservers(TransformChange change);

protected:
  // Let a derived transform keep a layout of its own in step with the local position.
  virtual void OnLocalPositionChanged() {}
  virtual void OnParentChanged(bool /*worldPositionStays*/) {}

private:
  friend class World;
  friend class GameObject;
  friend class SiblingList;
  void Touch() { MarkMoved(); }
  // Marks this subtree's world poses dirty, telling observers; a dirty transform's subtree is
  // dirty already, so the walk goes only through the children listed clean.
  void MarkMoved();
  void MarkReparented();
  // Rebuilds the cached world pose if it is dirty (parents first), and lists it clean with its
  // parent.
  void Clean() const;
  // Off the parent's list of clean children; called before the parent changes or goes.
  void UnlistClean();
  // A root's world pose is its local one: read without rebuilding the cache, but the next change
  // is told to the observers again as after any read.
  template <class V> const V& ReadRoot(const V& local) const {
    observersTold_ = false;
    return local;
  }

  Vec3 localPosition_{0.0f};
  Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  SiblingList children_;
  SiblingList* siblingList_ = nullptr;  // the parent's children or the world's roots
  std::size_t siblingSlot_ = 0;
  std::vector<TransformObserver*> observers_;
  // The children listed clean (a child that became dirty by its own change may stay listed): an
  // intrusive list, so cleaning and marking allocate nothing.
  mutable Transform* firstClean_ = nullptr;
  mutable Transform* nextClean_ = nullptr;
  mutable Transform* prevClean_ = nullptr;
  // The cached world pose; the inverse matrix is made on first use after each rebuild, in a block of
  // its own made on the first use ever: parents need it for their children's world moves, and the
  // leaves that are most transforms (cubes) never do.
  mutable Mat4 world_{1.0f};
  mutable std::unique_ptr<Mat4> inverse_;
  mutable Quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable Vec3 worldScale_{1.0f};
  mutable bool dirty_ = true;
  mutable bool inverseValid_ = false;
  mutable bool observersTold_ = false;  // of a pose change since the pose was last read
  mutable bool listedClean_ = false;    // in the parent's list of clean children
};

}  // namespace engine
