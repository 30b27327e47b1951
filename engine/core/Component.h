#pragma once
// Component, Behaviour, MonoBehaviour: what game objects are made of.
//
// Lifecycle, per component (the world sends these; see World.h for the frame order):
// - Awake: once, when its object is first active in the hierarchy (at once if it already is).
// - OnEnable / OnDisable: on every change between "active in hierarchy and enabled" and not.
// - Start (MonoBehaviour): once, before its first Update.
// - OnDestroy: once, when destroyed, if it was ever awoken.
// When a hierarchy becomes active (or inactive), every object's active-in-hierarchy flag in it is
// set first; then the messages go out depth first, parent before children, each object's
// components in order. So an Awake already finds the active children by GetComponentInChildren.
// Components of template assets get none of these; their copies do.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class FieldVisitor;
class Collider;
struct Collision;

class Component : public Object {
public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const override;
  void SetName(std::string name) override;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  // Only behaviours and a few engine components (colliders, renderers) can be switched off; for the
  // rest `enabled` stays true.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Active in the hierarchy and enabled: what OnEnable/OnDisable track.
  bool isActiveAndEnabled() const { return enabledNotified_; }

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

  // The authored fields, in declaration order. One description drives loading, copying and checks;
  // a derived class describes its base first.
  virtual void Describe(FieldVisitor& visitor);

  // The registered class name ("" for an unregistered type).
  std::string_view TypeName() const;

protected:
  Component() = default;
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

private:
  friend class World;
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledNotified_ = false;
  bool destroying_ = false;
  bool destroyNotified_ = false;  // heard OnDestroy
};

// A component that can be switched on and off.
class Behaviour : public Component {};

// A scripted component: ticked by the frame loop and told of contacts and the debug-overlay pass.
class MonoBehaviour : public Behaviour {
public:
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

protected:
  virtual void Start() {}
  // The base ticks do nothing and say so: a component that does not override a tick leaves that
  // tick's list, so thousands of idle components cost the frame loop nothing.
  virtual void Update() { idleTicks_ |= 1u << kUpdateTick; }
  virtual void FixedUpdate() { idleTicks_ |= 1u << kFixedUpdateTick; }
  virtual void LateUpdate() { idleTicks_ |= 1u << kLateUpdateTick; }
  // The immediate-mode debug overlay pass (see Gui.h).
  virtual void OnGUI() { idleTicks_ |= 1u << kGuiTick; }

private:
  friend class World;
  enum Tick : int { kUpdateTick, kFixedUpdateTick, kLateUpdateTick, kGuiTick, kTickCount };
  bool started_ = false;
  std::uint8_t idleTicks_ = 0;               // bit per Tick: found not overridden
  std::uint32_t tickSlot_[kTickCount] = {};  // position in each tick's list while in it
};

}  // namespace engine
