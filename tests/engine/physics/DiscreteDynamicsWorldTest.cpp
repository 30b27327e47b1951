// Our discrete world leaves out only what continuous collision reads: stepped side by side with
// Bullet's own world, damped, spinning, falling and landing bodies must end in the same poses, bit
// for bit, and with continuous collision on it must still do Bullet's sweeps.
#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/DiscreteDynamicsWorld.h"

namespace engine::test {
namespace {

struct Scene {
  explicit Scene(bool ours, bool continuous)
      : dispatcher(&configuration),
        world(ours ? std::unique_ptr<btDiscreteDynamicsWorld>(
                         std::make_unique<DiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &configuration))
                   : std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &configuration)) {
    world->getDispatchInfo().m_useContinuous = continuous;
    ground.setCollisionShape(&groundShape);
    ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    world->addCollisionObject(&ground);
    btVector3 inertia;
    cubeShape.calculateLocalInertia(1.0f, inertia);
    for (int i = 0; i < 4; ++i) {
      btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &cubeShape, inertia);
      info.m_startWorldTransform.setOrigin(btVector3(static_cast<float>(i) * 0.7f, 1.0f + static_cast<float>(i), 0));
      info.m_linearDamping = i % 2 ? 0.3f : 0.0f;
      info.m_angularDamping = 0.2f;
      auto body = std::make_unique<btRigidBody>(info);
      body->setAngularVelocity(btVector3(3, static_cast<float>(i), 1));
      // Fast enough for the sweep to matter where continuous collision is on.
      body->setLinearVelocity(btVector3(0, -30.0f * static_cast<float>(i), 0));
      body->setCcdMotionThreshold(0.1f);
      body->setCcdSweptSphereRadius(0.2f);
      world->addRigidBody(body.get());
      bodies.push_back(std::move(body));
    }
  }
  ~Scene() {
    for (auto& body : bodies) world->removeRigidBody(body.get());
    world->removeCollisionObject(&ground);
  }

  void Run(int steps) {
    for (int s = 0; s < steps; ++s) world->stepSimulation(0.02f, 0, 0.02f);
  }

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  btBoxShape groundShape{btVector3(20, 0.5f, 20)};
  btBoxShape cubeShape{btVector3(0.25f, 0.25f, 0.25f)};
  btCollisionObject ground;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
};

void ExpectSamePoses(const Scene& a, const Scene& b) {
  for (std::size_t i = 0; i < a.bodies.size(); ++i) {
    const btTransform& x = a.bodies[i]->getWorldTransform();
    const btTransform& y = b.bodies[i]->getWorldTransform();
    EXPECT_EQ(x.getOrigin(), y.getOrigin()) << "body " << i;
    EXPECT_EQ(x.getRotation(), y.getRotation()) << "body " << i;
    EXPECT_EQ(a.bodies[i]->getLinearVelocity(), b.bodies[i]->getLinearVelocity()) << "body " << i;
  }
}

TEST(DiscreteDynamicsWorldTest, StepsAsBulletsOwnWorldDoes) {
  for (const bool continuous : {false, true}) {
    SCOPED_TRACE(continuous ? "continuous" : "discrete");
    Scene ours(true, continuous);
    Scene bullets(false, continuous);
    for (int round = 0; round < 6; ++round) {
      ours.Run(10);
      bullets.Run(10);
      ExpectSamePoses(ours, bullets);
    }
    // The slow one landed: the contacts had their say too.
    EXPECT_NEAR(ours.bodies[0]->getWorldTransform().getOrigin().y(), 0.25f, 0.05f);
  }
}

}  // namespace
}  // namespace engine::test
