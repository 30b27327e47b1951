/*
 * Turns a blade with the mouse and, on a press, slices the objects it overlaps into physical
 * halves. Start measures the blade and expands the layer mask once. Cut collects its targets from
 * all queries before it destroys or creates anything, so new halves cannot become targets of the
 * same press.
 */
#include "game/effects/Splitter.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/mesh/MeshSlicer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "game/core/Extend.h"

void Splitter::Start() {
  const auto* filter = GetComponent<engine::MeshFilter>();
  const engine::Mesh* blade = filter ? filter->sharedMesh() : nullptr;
  // Measured once, so later scaling of the blade does not change the cutting box; without a blade
  // mesh the size is zero.
  size = (blade ? blade->bounds().size() : engine::Vec3(0.0f)) * transform()->lossyScale();
  layers = Extend::GetLayerValue(layerMask);
}

void Splitter::Update() {
  transform()->Rotate(engine::Vec3(0.0f, 0.0f, -engine::Input::GetAxis("Mouse X")));
  if (engine::Input::GetMouseButtonDown(0)) Cut();
}

void Splitter::Cut() {
  const engine::Transform* blade = transform();
  std::vector<engine::GameObject*> targets;
  // Each layer gets its own query, with layer 3 becoming the mask 1 << 3 = 8.
  for (int layer : layers)
    for (engine::Collider* c : engine::Physics::OverlapBox(blade->position(), size, blade->rotation(), 1 << layer))
      // An object with several colliders, or met by several queries, is cut once.
      if (std::find(targets.begin(), targets.end(), c->gameObject()) == targets.end())
        targets.push_back(c->gameObject());

  for (engine::GameObject* target : targets) {
    // The target is still read below for its shape, layer and position, so this call must leave it
    // readable until Cut ends.
    Extend::Destory(target);
    const auto hull = engine::MeshSlicer::Slice(target, blade->position(), blade->up());
    if (!hull) continue;
    for (engine::GameObject* half :
         {hull->CreateLowerHull(target, material.get()), hull->CreateUpperHull(target, material.get())}) {
      if (!half) continue;
      // Keeping the layer lets a later press cut the half again.
      half->SetLayer(target->layer());
      const engine::Mesh* mesh = half->GetComponent<engine::MeshFilter>()->sharedMesh();
      auto* box = half->AddComponent<engine::BoxCollider>();
      box->SetCenter(mesh->bounds().center);
      box->SetSize(mesh->bounds().size());
      // The blast is centred on the old object's position, which drives the halves away from it.
      half->AddComponent<engine::Rigidbody>()->AddExplosionForce(kExplosionForce, target->transform()->position(),
                                                                 kExplosionRadius);
    }
  }
}

void Splitter::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "layerMask", layerMask);
  engine::Field(v, "material", material);
}
