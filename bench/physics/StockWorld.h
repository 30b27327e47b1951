#pragma once
// A stock Bullet world set up the way our physics layer sets up Bullet (the same solver, gravity
// and box-update setting), with a static ground box and cubes of the shipped friction and sleeping
// thresholds: the benchmarks step the same scene through our layer and through this, in one run.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/math/Math.h"

struct StockWorld {
  // `group` and `mask`: the ground's filter (Bullet's defaults: it meets everything).
  StockWorld(btVector3 groundHalfExtents, btVector3 groundCentre, float cubeSize,
             int group = btBroadphaseProxy::DefaultFilter, int mask = btBroadphaseProxy::AllFilter)
      : groundShape(groundHalfExtents), cubeShape(btVector3(cubeSize, cubeSize, cubeSize) * 0.5f) {
    world.setGravity(btVector3(0, -9.81f, 0));
    world.setForceUpdateAllAabbs(false);
    ground.setCollisionShape(&groundShape);
    ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), groundCentre));
    ground.setFriction(0.6f);
    world.addCollisionObject(&ground, group, mask);
    ground.forceActivationState(ISLAND_SLEEPING);
    cubeShape.calculateLocalInertia(1.0f, inertia);
  }
  ~StockWorld() {
    for (auto& cube : cubes)
      if (cube->isInWorld()) world.removeRigidBody(cube.get());
    world.removeCollisionObject(&ground);
  }
  StockWorld(const StockWorld&) = delete;
  StockWorld& operator=(const StockWorld&) = delete;

  // A cube body at `at`, kept here; the caller adds it to the world when it is to fall.
  btRigidBody* MakeCube(engine::Vec3 at) {
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &cubeShape, inertia);
    info.m_friction = 0.6f;
    info.m_linearSleepingThreshold = 0.1f;
    info.m_angularSleepingThreshold = 0.1f;
    info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z));
    cubes.push_back(std::make_unique<btRigidBody>(info));
    return cubes.back().get();
  }

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  btBoxShape groundShape;
  btCollisionObject ground;
  btBoxShape cubeShape;
  btVector3 inertia{0, 0, 0};
  std::vector<std::unique_ptr<btRigidBody>> cubes;
};
