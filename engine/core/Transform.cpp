/*
 * Stores each transform's pose relative to its parent and works out the world pose only when it is
 * read. A change marks the transform and the clean part of its subtree dirty; a read goes through
 * Clean, which refreshes the dirty ancestors first. A clean transform therefore has clean
 * ancestors, and each parent keeps a linked list of children that were read, so that marking can
 * skip the rest. SetParent changes the links and the cached state together, in an order that
 * matters.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// A zero divisor gives 0 instead of infinity: (2, 3, 4) by (2, 0, 4) is (1, 0, 1).
Vec3 SafeDivide(Vec3 a, Vec3 b) {
  auto div = [](float x, float y) { return y == 0.0f ? 0.0f : x / y; };
  return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}

// Turns by q about the object's own axes or the world's.
void Turn(Transform& t, Quat q, Space relativeTo) {
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (relativeTo == Space::Self) t.SetLocalRotation(t.localRotation() * q);
  else t.SetRotation(q * t.rotation());
}

}  // namespace

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  Touch();
  OnLocalPositionChanged();
}
void Transform::SetLocalRotation(Quat q) {
  // Normalised on each write, so rounding errors do not build up over many small turns.
  localRotation_ = glm::normalize(q);
  Touch();
}
Vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(EulerToQuat(degrees)); }
void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  Touch();
}

void Transform::MarkMoved() {
  if (!observersTold_) {
    observersTold_ = true;
    NotifyObservers(TransformChange::Pose);
  }
  // A dirty transform's subtree is dirty and told already: a read below would have cleaned it.
  if (dirty_) return;
  dirty_ = true;
  // Only the children read since the last change can be clean; the rest are dirty down their
  // subtrees already.
  while (Transform* child = firstClean_) {
    // Taking the child off the list moves firstClean_ on, which is what ends this loop.
    child->UnlistClean();
    child->MarkMoved();
  }
}

// Goes through the whole subtree, not just the clean list, because observers further down must
// hear of the new ancestry even where the pose was dirty already. With observersTold_ set, a
// MarkMoved right after this sends no second notice.
void Transform::MarkReparented() {
  dirty_ = true;
  observersTold_ = true;
  NotifyObservers(TransformChange::Parent);
  for (Transform* child : children_.View()) child->MarkReparented();
}

void Transform::Clean() const {
  if (!dirty_) return;
  const Mat4 local = TRS(localPosition_, localRotation_, localScale_);
  if (parent_) {
    // The parent comes first, as its cached values are read below. With a parent at (10, 0, 0) and
    // a local position of (1, 0, 0), unturned and unscaled, the world position becomes (11, 0, 0).
    parent_->Clean();
    world_ = parent_->world_ * local;
    worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
    // A product per axis: under a turned parent with uneven scale the matrix also holds shear,
    // which this value cannot show.
    worldScale_ = parent_->worldScale_ * localScale_;
    // MarkReparented dirties children without unlisting them, so this one may still be in the
    // list; linking it twice would break the chain.
    if (!listedClean_) {
      listedClean_ = true;
      prevClean_ = nullptr;
      nextClean_ = parent_->firstClean_;
      if (nextClean_) nextClean_->prevClean_ = const_cast<Transform*>(this);
      parent_->firstClean_ = const_cast<Transform*>(this);
    }
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  inverseValid_ = false;
  dirty_ = false;
  observersTold_ = false;
}

// Reaches the list head through parent_, so it has to run while parent_ is still the parent whose
// list holds this transform.
void Transform::UnlistClean() {
  if (!listedClean_) return;
  listedClean_ = false;
  if (prevClean_) prevClean_->nextClean_ = nextClean_;
  else parent_->firstClean_ = nextClean_;
  if (nextClean_) nextClean_->prevClean_ = prevClean_;
  prevClean_ = nextClean_ = nullptr;
}

// Observers are not owned and have to be removed before they die. One added twice is told twice,
// and a single RemoveObserver drops both entries.
void Transform::AddObserver(TransformObserver* observer) { observers_.push_back(observer); }

// Walks observers_ directly, so a callback must not add or remove observers of this same
// transform.
void Transform::NotifyObservers(TransformChange change) {
  for (TransformObserver* o : observers_) o->OnTransformChanged(*this, change);
}

void Transform::RemoveObserver(TransformObserver* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

Vec3 Transform::position() const {
  // For a root the local values are the world values, so no matrix is needed; rotation and
  // lossyScale do the same.
  if (!parent_) return ReadRoot(localPosition_);
  Clean();
  return Vec3(world_[3]);
}

void Transform::SetPosition(Vec3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quat Transform::rotation() const {
  if (!parent_) return ReadRoot(localRotation_);
  Clean();
  return worldRotation_;
}

void Transform::SetRotation(Quat q) {
  q = glm::normalize(q);
  // Undoes the parent's turn: with the parent at 90 degrees about an axis, a wanted 120 about that
  // axis is stored as 30.
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q;
  Touch();
}

Vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(Vec3 degrees) { SetRotation(EulerToQuat(degrees)); }

Vec3 Transform::lossyScale() const {
  if (!parent_) return ReadRoot(localScale_);
  Clean();
  return worldScale_;
}

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
  SetPosition(p);
  SetRotation(q);
}

void Transform::SetForward(Vec3 direction) { SetRotation(LookRotation(direction, kVecUp)); }

Mat4 Transform::localToWorldMatrix() const {
  Clean();
  return world_;
}

Mat4 Transform::worldToLocalMatrix() const {
  Clean();
  // The inverse is costly and seldom needed, so it is made, and its memory allocated, on first
  // request and kept until Clean recomputes the matrix.
  if (!inverseValid_) {
    if (!inverse_) inverse_ = std::make_unique<Mat4>();
    *inverse_ = glm::inverse(world_);
    inverseValid_ = true;
  }
  return *inverse_;
}

// The fourth component decides whether the translation counts: 1 for points, 0 for vectors.
// Directions use the rotation alone and so keep their length under any scale.
Vec3 Transform::TransformPoint(Vec3 p) const { return Vec3(localToWorldMatrix() * Vec4(p, 1.0f)); }
Vec3 Transform::InverseTransformPoint(Vec3 p) const { return Vec3(worldToLocalMatrix() * Vec4(p, 1.0f)); }
Vec3 Transform::TransformDirection(Vec3 d) const { return rotation() * d; }
Vec3 Transform::InverseTransformDirection(Vec3 d) const { return glm::inverse(rotation()) * d; }
Vec3 Transform::TransformVector(Vec3 v) const { return Vec3(localToWorldMatrix() * Vec4(v, 0.0f)); }
Vec3 Transform::InverseTransformVector(Vec3 v) const { return Vec3(worldToLocalMatrix() * Vec4(v, 0.0f)); }

void Transform::Translate(Vec3 translation, Space relativeTo) {
  // In Self space the offset is turned but not scaled, so a length of 1 moves the object 1 world
  // unit.
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vec3 eulerDegrees, Space relativeTo) { Turn(*this, EulerToQuat(eulerDegrees), relativeTo); }

void Transform::Rotate(Vec3 axis, float degrees, Space relativeTo) {
  Turn(*this, AngleAxis(degrees, axis), relativeTo);
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat q = AngleAxis(degrees, axis);
  // Swings the offset from the point: (3, 0, 0) turned 180 degrees about an upright axis through
  // (1, 0, 0) lands at (-1, 0, 0). The line below turns the object by the same amount.
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(Vec3 worldPosition, Vec3 worldUp) {
  const Vec3 dir = worldPosition - position();
  // Nearer than about a millionth of a unit there is no usable direction, so the rotation stays.
  if (glm::dot(dir, dir) < 1e-12f) return;
  SetRotation(LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, Vec3 worldUp) {
  if (target) LookAt(target->position(), worldUp);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf counts the transform itself, so this one test also refuses self-parenting. A cycle
  // would make the walks up the parents endless.
  if (parent && parent->IsChildOf(this)) {
    Log::Error("Transform " + name() + ": cannot be parented to itself or to its own child " + parent->name());
    return;
  }
  // Read before the links change, since these values come through the old parent.
  const Vec3 pos = position();
  const Quat rot = rotation();
  const Vec3 scale = lossyScale();
  Transform* old = parent_;
  // Out of the parent's children, or out of the roots (the world hears of it below).
  if (siblingList_) siblingList_->Remove(this);
  // Must come before parent_ changes, or the wrong parent's list would be edited.
  UnlistClean();
  parent_ = parent;
  if (parent) parent->children_.PushBack(this);
  MarkReparented();
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    // World scale 2 under a parent of scale 4 is stored as 0.5. The field is written directly, and
    // the Touch below covers it.
    localScale_ = parent ? SafeDivide(scale, parent->lossyScale()) : scale;
  }
  Touch();
  OnParentChanged(worldPositionStays);
  if (World* w = World::Current()) w->OnParentChanged(this, old);
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_.View()[static_cast<std::size_t>(index)];
}

// An empty path gives this transform. Each step takes the first child of that name and never goes
// back: with two children named "Body", "Body/Wheel" looks only in the first.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : current->children_.View())
      if (child->name() == part) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

// True for the transform itself as well; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

int Transform::GetSiblingIndex() const { return siblingList_ ? static_cast<int>(siblingList_->IndexOf(this)) : 0; }

void Transform::SetSiblingIndex(int index) {
  // Kept in a local because Remove clears siblingList_.
  SiblingList* siblings = siblingList_;
  if (!siblings) return;
  siblings->Remove(this);
  // The index counts among the others, after the removal: moving A to 1 in A, B, C gives B, A, C.
  // Negative values go to the front.
  siblings->Insert(this, static_cast<std::size_t>(std::max(index, 0)));
}

// Any index past the end is clamped by Insert, so a huge one means last.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Takes the last child first, so each removal pops the end of the list and leaves no hole to
// close. World poses are kept.
void Transform::DetachChildren() {
  while (!children_.empty()) children_.View().back()->SetParent(nullptr, true);
}

std::string Transform::HierarchyPath() const {
  std::string path = name();
  for (const Transform* t = parent_; t; t = t->parent_) path = t->name() + "/" + path;
  return path;
}

void Transform::Describe(FieldVisitor& v) {
  Field(v, "position", localPosition_);
  Field(v, "rotation", localRotation_);
  Field(v, "scale", localScale_);
  // A visitor can write the fields directly, past the setters, so the cached world pose has to be
  // marked here.
  Touch();
}

}  // namespace engine
