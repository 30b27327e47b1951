#pragma once
// PhysicsTest: a fresh runtime with the physics classes registered, helpers that build bodies and
// colliders, and a behaviour that journals the contact messages it hears.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsClasses.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/RuntimeTest.h"

namespace engine::test {

using Journal = std::vector<std::string>;

// Writes "label.OnTriggerEnter(other)" and the like for every contact message, and can run an
// action inside one.
class ContactProbe : public MonoBehaviour {
public:
  ContactProbe(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

  std::function<void(Collider*)> onTriggerEnter;
  std::function<void(const Collision&)> onCollisionEnter;
  std::vector<Collision> collisions;  // every collision enter heard

  void OnTriggerEnter(Collider* other) override {
    Note("OnTriggerEnter", other);
    if (onTriggerEnter) onTriggerEnter(other);
  }
  void OnTriggerExit(Collider* other) override { Note("OnTriggerExit", other); }
  void OnCollisionEnter(const Collision& collision) override {
    Note("OnCollisionEnter", collision.collider);
    collisions.push_back(collision);
    if (onCollisionEnter) onCollisionEnter(collision);
  }
  void OnCollisionExit(const Collision& collision) override { Note("OnCollisionExit", collision.collider); }

private:
  void Note(const char* message, Collider* other) {
    journal_.push_back(label_ + "." + message + "(" + (other ? other->name() : std::string("?")) + ")");
  }

  Journal& journal_;
  std::string label_;
};

class PhysicsTest : public RuntimeTest {
protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    RegisterPhysicsClasses();
  }

  // Runs whole frames until at least `steps` more physics steps have run (0.02 s each).
  void StepPhysics(int steps) { Step((steps * 6 + 4) / 5); }

  static GameObject* Box(const std::string& name, Vec3 position, Vec3 size = kVecOne, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(position);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
  }

  static GameObject* Ball(const std::string& name, Vec3 position, float radius = 0.5f, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(position);
    go->AddComponent<SphereCollider>()->SetRadius(radius);
    return go;
  }

  static GameObject* Trigger(const std::string& name, Vec3 position, Vec3 size = kVecOne) {
    GameObject* go = Box(name, position, size);
    go->GetComponent<BoxCollider>()->SetIsTrigger(true);
    return go;
  }

  // A falling box of unit size.
  static Rigidbody* DynamicBox(const std::string& name, Vec3 position, int layer = 0) {
    return Box(name, position, kVecOne, layer)->AddComponent<Rigidbody>();
  }

  // A wide, thin static ground whose top is at y = 0.
  static GameObject* Ground(int layer = 0) { return Box("Ground", {0, -0.5f, 0}, {40, 1, 40}, layer); }

  ContactProbe* Listen(GameObject* go, const std::string& label) {
    return go->AddComponent<ContactProbe>(journal_, label);
  }

  Journal journal_;
};

}  // namespace engine::test
