#pragma once
// Registered components for the template, copy and scene tests: one field of each kind the load
// and copy paths treat differently, and counters of the lifecycle messages each instance received.

#include <string>
#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"

namespace engine::test {

// Something that can be hurt: an interface that components implement and look-ups find.
class IDamageable {
public:
  virtual ~IDamageable() = default;
  virtual int Health() const = 0;
};

// A nested described struct.
struct Spread {
  int count = 1;
  float angle = 0.0f;
  void Describe(FieldVisitor& v) {
    Field(v, "count", count);
    Field(v, "angle", angle);
  }
};

class Turret : public MonoBehaviour, public IDamageable {
public:
  int damage = 1;
  float range = 10.0f;
  std::string label;
  Vec3 offset{0.0f};
  Color tint = Color::white;
  Spread spread;
  Ref<Transform> muzzle;
  Ref<GameObject> barrel;
  Ref<Turret> partner;
  Ref<IDamageable> target;
  std::vector<Ref<Transform>> waypoints;

  // Not described: every copy starts its own count.
  int awakes = 0;
  int starts = 0;
  int updates = 0;

  int Health() const override { return damage * 10; }

  void Describe(FieldVisitor& v) override {
    Field(v, "damage", damage);
    Field(v, "range", range);
    Field(v, "label", label);
    Field(v, "offset", offset);
    Field(v, "tint", tint);
    Field(v, "spread", spread);
    Field(v, "muzzle", muzzle);
    Field(v, "barrel", barrel);
    Field(v, "partner", partner);
    Field(v, "target", target);
    Field(v, "waypoints", waypoints);
  }

protected:
  void Awake() override { ++awakes; }
  void Start() override { ++starts; }
  void Update() override { ++updates; }
};

// A second registered type that points back at a turret.
class Aim : public MonoBehaviour {
public:
  Ref<Turret> turret;
  void Describe(FieldVisitor& v) override { Field(v, "turret", turret); }
};

inline void RegisterTestComponents() {
  auto& registry = ClassRegistry::Instance();
  registry.Register<Turret>("Turret", "Tests.Turret");
  registry.Register<Aim>("Aim", "Tests.Aim");
}

}  // namespace engine::test
