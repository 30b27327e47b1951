#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

Vec3 SafeDivide(Vec3 a, Vec3 b) {
  auto div = [](float x, float y) { return y == 0.0f ? 0.0f : x / y; };
  return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}

// Turns by q about the object's own axes or the world's.
void Turn(Transform& t, Quat q, Space relativeTo) {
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
  localRotation_ = glm::normalize(q);
  Touch();
}
Vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(EulerToQuat(degrees)); }
void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  Touch();
}

Vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quat Transform::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(Quat q) {
  q = glm::normalize(q);
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q;
  Touch();
}

Vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(Vec3 degrees) { SetRotation(EulerToQuat(degrees)); }

Vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
  SetPosition(p);
  SetRotation(q);
}

void Transform::SetForward(Vec3 direction) { SetRotation(LookRotation(direction, kVecUp)); }

Mat4 Transform::localToWorldMatrix() const {
  const Mat4 local = TRS(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vec3 Transform::TransformPoint(Vec3 p) const { return Vec3(localToWorldMatrix() * Vec4(p, 1.0f)); }
Vec3 Transform::InverseTransformPoint(Vec3 p) const { return Vec3(worldToLocalMatrix() * Vec4(p, 1.0f)); }
Vec3 Transform::TransformDirection(Vec3 d) const { return rotation() * d; }
Vec3 Transform::InverseTransformDirection(Vec3 d) const { return glm::inverse(rotation()) * d; }
Vec3 Transform::TransformVector(Vec3 v) const { return Vec3(localToWorldMatrix() * Vec4(v, 0.0f)); }
Vec3 Transform::InverseTransformVector(Vec3 v) const { return Vec3(worldToLocalMatrix() * Vec4(v, 0.0f)); }

void Transform::Translate(Vec3 translation, Space relativeTo) {
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vec3 eulerDegrees, Space relativeTo) { Turn(*this, EulerToQuat(eulerDegrees), relativeTo); }

void Transform::Rotate(Vec3 axis, float degrees, Space relativeTo) {
  Turn(*this, AngleAxis(degrees, axis), relativeTo);
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat q = AngleAxis(degrees, axis);
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(Vec3 worldPosition, Vec3 worldUp) {
  const Vec3 dir = worldPosition - position();
  if (glm::dot(dir, dir) < 1e-12f) return;
  SetRotation(LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, Vec3 worldUp) {
  if (target) LookAt(target->position(), worldUp);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) {
    Log::Error("Transform " + name() + ": cannot be parented to itself or to its own child " +
               parent->name());
    return;
  }
  const Vec3 pos = position();
  const Quat rot = rotation();
  const Vec3 scale = lossyScale();
  Transform* old = parent_;
  if (old) {
    auto& siblings = old->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    localScale_ = parent ? SafeDivide(scale, parent->lossyScale()) : scale;
  }
  Touch();
  ++parentChanges_;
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
  return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : current->children_)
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

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  const std::vector<Transform*>* siblings = parent_ ? &parent_->children_ : nullptr;
  if (!siblings) {
    World* w = World::Current();
    if (!w) return 0;
    siblings = &w->roots();
  }
  const auto it = std::find(siblings->begin(), siblings->end(), this);
  return it == siblings->end() ? 0 : static_cast<int>(it - siblings->begin());
}

void Transform::SetSiblingIndex(int index) {
  std::vector<Transform*>* siblings = parent_ ? &parent_->children_ : nullptr;
  if (!siblings) {
    World* w = World::Current();
    if (!w || gameObject()->IsAsset()) return;
    siblings = &w->roots_;
  }
  const auto it = std::find(siblings->begin(), siblings->end(), this);
  if (it == siblings->end()) return;
  siblings->erase(it);
  const int clamped = std::clamp(index, 0, static_cast<int>(siblings->size()));
  siblings->insert(siblings->begin() + clamped, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::DetachChildren() {
  while (!children_.empty()) children_.back()->SetParent(nullptr, true);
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
  Touch();
}

}  // namespace engine
