// Rigid bodies: gravity, the kinematic switch, forces, teleports and bodies joining and leaving.

#include "PhysicsTest.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine::test {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, KinematicAndGravityFreeBodiesStayWhereTheyAre) {
  Rigidbody* kinematic = DynamicBox("Kinematic", {0, 5, 0});
  kinematic->SetIsKinematic(true);
  Rigidbody* floating = DynamicBox("Floating", {3, 5, 0});
  floating->SetUseGravity(false);
  Rigidbody* falling = DynamicBox("Falling", {6, 5, 0});
  StepPhysics(25);  // half a second
  EXPECT_EQ(kinematic->transform()->position().y, 5.0f);
  EXPECT_EQ(floating->transform()->position().y, 5.0f);
  EXPECT_NEAR(falling->transform()->position().y, 5.0f - 0.5f * 9.81f * 0.25f, 0.1f);

  kinematic->SetIsKinematic(false);  // as the player's body becomes dynamic once loaded
  floating->SetUseGravity(true);
  StepPhysics(25);
  EXPECT_LT(kinematic->transform()->position().y, 4.0f);
  EXPECT_LT(floating->transform()->position().y, 4.0f);
}

TEST_F(RigidbodyTest, AKinematicBodyPushesDynamicBodiesAside) {
  Ground();
  GameObject* pusher = Box("Pusher", {-2, 0.5f, 0});
  pusher->AddComponent<Rigidbody>()->SetIsKinematic(true);
  Rigidbody* cube = DynamicBox("Cube", {0, 0.5f, 0});
  for (int frame = 0; frame < 60; ++frame) {
    pusher->transform()->Translate({0.05f, 0, 0}, Space::World);
    Step();
  }
  EXPECT_GT(cube->transform()->position().x, 0.8f);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsTheirNamesSay) {
  struct Case {
    ForceMode mode;
    float expectedSpeed;  // after one step of 0.02 s, for a force of 10 on a mass of 2
  };
  const Case cases[] = {
      {ForceMode::Force, 10.0f / 2.0f * 0.02f},
      {ForceMode::Acceleration, 10.0f * 0.02f},
      {ForceMode::Impulse, 10.0f / 2.0f},
      {ForceMode::VelocityChange, 10.0f},
  };
  for (const Case& c : cases) {
    Rigidbody* body = DynamicBox("Body", {0, 0, 0});
    body->SetUseGravity(false);
    body->SetMass(2.0f);
    body->AddForce({10, 0, 0}, c.mode);
    Step(2);  // one physics step
    EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
    Object::DestroyImmediate(body->gameObject());
  }
}

TEST_F(RigidbodyTest, AnExplosionPushesBodiesAwayFromItsCentre) {
  Rigidbody* east = DynamicBox("East", {2, 0, 0});
  Rigidbody* north = DynamicBox("North", {0, 0, 4});
  Rigidbody* faraway = DynamicBox("Faraway", {0, 0, 20});
  for (Rigidbody* b : {east, north, faraway}) {
    b->SetUseGravity(false);
    b->AddExplosionForce(100.0f, kVecZero, 10.0f);
  }
  Step(2);
  EXPECT_GT(east->velocity().x, 0.0f);
  EXPECT_NEAR(east->velocity().z, 0.0f, 1e-5f);
  EXPECT_GT(north->velocity().z, 0.0f);
  EXPECT_GT(east->velocity().x, north->velocity().z);  // the nearer, the harder
  EXPECT_EQ(faraway->velocity(), kVecZero);            // beyond the radius

  Rigidbody* lifted = DynamicBox("Lifted", {3, 0, 0});
  lifted->SetUseGravity(false);
  lifted->AddExplosionForce(100.0f, kVecZero, 10.0f, 3.0f);
  Step(2);
  EXPECT_GT(lifted->velocity().y, 0.0f);
  EXPECT_GT(lifted->velocity().x, 0.0f);
}

TEST_F(RigidbodyTest, ATransformSetByCodeTeleportsADynamicBody) {
  Rigidbody* body = DynamicBox("Body", {0, 10, 0});
  StepPhysics(10);
  const Vec3 velocity = body->velocity();
  body->transform()->SetPosition({5, 20, 0});
  StepPhysics(1);
  EXPECT_NEAR(body->transform()->position().x, 5.0f, 1e-4f);
  EXPECT_GT(body->transform()->position().y, 19.0f);
  EXPECT_LT(body->velocity().y, velocity.y);  // keeps falling, from the new place
}

TEST_F(RigidbodyTest, BodiesAddedAndRemovedAtRunTime) {
  Ground();
  GameObject* cube = Box("Cube", {0, 3, 0});
  StepPhysics(10);
  EXPECT_EQ(cube->transform()->position().y, 3.0f);  // static until it has a body

  Rigidbody* body = cube->AddComponent<Rigidbody>();
  EXPECT_EQ(cube->GetComponent<Collider>()->attachedRigidbody(), body);
  StepPhysics(20);
  const float fallen = cube->transform()->position().y;
  EXPECT_LT(fallen, 2.5f);

  Object::Destroy(body);
  Step();
  EXPECT_EQ(cube->GetComponent<Collider>()->attachedRigidbody(), nullptr);
  const float stopped = cube->transform()->position().y;
  StepPhysics(20);
  EXPECT_EQ(cube->transform()->position().y, stopped);  // a static collider again
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, kVecDown, hit));
  EXPECT_EQ(hit.collider->gameObject(), cube);
  EXPECT_EQ(hit.rigidbody(), nullptr);
}

TEST_F(RigidbodyTest, EveryColliderOnTheObjectOfARemovedBodyStaysBehind) {
  // Three colliders on one object, one of them leaving first; once the body goes, each of the
  // others is static again, and none still counts as part of the body that next takes its place.
  GameObject* cube = GameObject::Create("Cube");
  cube->transform()->SetPosition({0, 10, 0});
  auto* sensor = cube->AddComponent<SphereCollider>();
  sensor->SetRadius(2.0f);
  sensor->SetIsTrigger(true);
  auto* solid = cube->AddComponent<BoxCollider>();
  auto* extra = cube->AddComponent<SphereCollider>();
  extra->SetRadius(0.25f);
  Listen(cube, "cube");  // the sensor never senses the body it is part of
  Rigidbody* body = cube->AddComponent<Rigidbody>();
  StepPhysics(10);
  extra->SetEnabled(false);
  Object::Destroy(body);
  Step();
  const Vec3 stopped = cube->transform()->position();
  Rigidbody* other = DynamicBox("Other", stopped + Vec3(0, 5, 0));  // takes the binding the cube's body left
  StepPhysics(100);

  EXPECT_EQ(cube->transform()->position(), stopped);
  EXPECT_NEAR(other->transform()->position().y, stopped.y + 1.0f, 0.03f);  // resting on the solid box
  EXPECT_EQ(journal_, (Journal{"cube.OnTriggerEnter(Other)", "cube.OnCollisionEnter(Other)"}));
  const std::vector<Collider*> near = Physics::OverlapSphere(stopped, 0.1f);
  ASSERT_EQ(near.size(), 2u);
  EXPECT_EQ(near[0], sensor);
  EXPECT_EQ(near[1], solid);
}

TEST_F(RigidbodyTest, ATriggerOnAFallingBodyFallsWithIt) {
  // The step writes a body's pose without telling its own parts; other colliders on the object
  // still hear of it and follow.
  Rigidbody* body = DynamicBox("Body", {0, 10, 0});
  auto* sensor = body->gameObject()->AddComponent<SphereCollider>();
  sensor->SetRadius(0.75f);
  sensor->SetIsTrigger(true);
  StepPhysics(30);
  const Vec3 at = body->transform()->position();
  ASSERT_LT(at.y, 9.0f);
  const std::vector<Collider*> near = Physics::OverlapSphere(at + Vec3(0.68f, 0, 0), 0.02f);
  ASSERT_EQ(near.size(), 1u);
  EXPECT_EQ(near[0], sensor);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(at + Vec3(0, 5, 0), kVecDown, hit));
  EXPECT_NEAR(hit.point.y, at.y + 0.75f, 0.02f);
}

TEST_F(RigidbodyTest, ABodyUnderAnEarlierBodyFallsAsFastAsOneOnItsOwn) {
  // Poses are written in joining order: the outer body's first, so the inner one's written pose is
  // the one Bullet gave it, not moved again by its parent. Bindings made ahead and left unused lie
  // between them.
  PhysicsWorld::Current()->Reserve(64, 64);
  Rigidbody* outer = DynamicBox("Outer", {0, 20, 0});
  for (int i = 0; i < 3; ++i) Object::Destroy(DynamicBox("Gone", {20, 0, 0})->gameObject());
  Step();
  Rigidbody* inner = DynamicBox("Inner", {5, 20, 0});
  inner->transform()->SetParent(outer->transform());
  Rigidbody* alone = DynamicBox("Alone", {10, 20, 0});
  StepPhysics(30);
  const float fallen = alone->transform()->position().y;
  ASSERT_LT(fallen, 19.0f);
  EXPECT_NEAR(outer->transform()->position().y, fallen, 1e-4f);
  EXPECT_NEAR(inner->transform()->position().y, fallen, 1e-4f);
}

TEST_F(RigidbodyTest, ABodyReplacedWithinOneFrameKeepsOneSimulatedBody) {
  Rigidbody* old = DynamicBox("Cube", {0, 10, 0});
  GameObject* cube = old->gameObject();
  StepPhysics(10);
  // Physics off then on in the same frame: the old body waits for its deferred destroy.
  Object::Destroy(old);
  Rigidbody* fresh = cube->AddComponent<Rigidbody>();
  EXPECT_EQ(cube->GetComponent<Collider>()->attachedRigidbody(), fresh);
  EXPECT_EQ(fresh->velocity(), kVecZero);
  Step();
  EXPECT_EQ(Runtime::Current()->Module<PhysicsWorld>().bodyCount(), 1u);
  const float y = cube->transform()->position().y;
  StepPhysics(10);
  EXPECT_LT(cube->transform()->position().y, y);
  EXPECT_EQ(cube->GetComponent<Collider>()->attachedRigidbody(), fresh);
}

TEST_F(RigidbodyTest, ABodyJoiningAsAnotherLeavesStartsAFreshAndTheLeaverTurnsStatic) {
  Ground();
  Rigidbody* falling = DynamicBox("Falling", {0, 10, 0});
  GameObject* waiting = Box("Waiting", {5, 10, 0});
  StepPhysics(10);
  ASSERT_LT(falling->velocity().y, -1.0f);
  // Within one frame: the leaver's binding is free for the newcomer before the world syncs.
  falling->SetEnabled(false);
  Rigidbody* fresh = waiting->AddComponent<Rigidbody>();
  EXPECT_EQ(fresh->velocity(), kVecZero);
  EXPECT_EQ(falling->gameObject()->GetComponent<Collider>()->attachedRigidbody(), nullptr);
  const float stopped = falling->transform()->position().y;
  StepPhysics(1);
  EXPECT_GT(fresh->velocity().y, -1.0f);  // no speed taken over from the leaver
  StepPhysics(10);
  EXPECT_EQ(falling->transform()->position().y, stopped);
  EXPECT_LT(waiting->transform()->position().y, 9.9f);
  EXPECT_EQ(Runtime::Current()->Module<PhysicsWorld>().bodyCount(), 1u);

  falling->SetEnabled(true);  // back with the speed it left with
  EXPECT_LT(falling->velocity().y, -1.0f);
  StepPhysics(5);
  EXPECT_LT(falling->transform()->position().y, stopped);
}

TEST_F(RigidbodyTest, ABodyWithoutCollidersStillFalls) {
  GameObject* go = GameObject::Create("Empty");
  go->transform()->SetPosition({0, 5, 0});
  go->AddComponent<Rigidbody>();
  StepPhysics(10);
  EXPECT_LT(go->transform()->position().y, 5.0f);
}

TEST_F(RigidbodyTest, ARestingBodyWakesWhenTheGroundUnderItMoves) {
  GameObject* ground = Ground();
  Rigidbody* box = DynamicBox("Box", {0, 0.6f, 0});
  StepPhysics(200);
  ASSERT_TRUE(box->IsSleeping());
  ground->transform()->SetPosition({0, -3, 0});
  StepPhysics(60);
  EXPECT_NEAR(box->transform()->position().y, -2.0f, 0.05f);
}

TEST_F(RigidbodyTest, ChildCollidersMoveWithTheirBody) {
  Ground();
  GameObject* root = GameObject::Create("Root");
  root->transform()->SetPosition({0, 4, 0});
  GameObject* left = Box("Left", {-1, 4, 0});
  GameObject* right = Box("Right", {1, 4, 0});
  left->transform()->SetParent(root->transform());
  right->transform()->SetParent(root->transform());
  root->AddComponent<Rigidbody>();
  StepPhysics(150);
  EXPECT_NEAR(root->transform()->position().y, 0.5f, 0.03f);
  EXPECT_NEAR(left->transform()->position().y, 0.5f, 0.03f);
  EXPECT_NEAR(right->transform()->position().x, 1.0f, 0.03f);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {

TEST_F(RigidbodyTest, FrozenAxesHoldWhateverHitsTheBody) {
  // A box struck off-centre by a falling one turns and slides unless its axes are frozen.
  struct Case {
    RigidbodyConstraints constraints;
    bool turns;
    bool falls;
  };
  const Case cases[] = {
      {RigidbodyConstraints::None, true, true},
      {RigidbodyConstraints::FreezeRotation, false, true},
      {RigidbodyConstraints::FreezePositionY, true, false},
      {RigidbodyConstraints::FreezeAll, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.constraints));
    GameObject* ground = Ground();
    Rigidbody* target = DynamicBox("Target", {0, 3, 0});
    target->SetConstraints(c.constraints);
    Rigidbody* striker = DynamicBox("Striker", {0.45f, 5, 0});
    striker->SetVelocity({0, -8, 0});
    StepPhysics(60);
    const bool turned = glm::angle(target->transform()->rotation()) > 0.05f;
    EXPECT_EQ(turned, c.turns);
    EXPECT_EQ(target->transform()->position().y < 2.9f, c.falls);
    for (GameObject* go : {ground, target->gameObject(), striker->gameObject()}) Object::DestroyImmediate(go);
    Step();
  }
}

TEST_F(RigidbodyTest, ABodySpunAboutItsMiddleAxisTumblesWhileACubeSpinsOn) {
  // Free bodies keep their angular momentum: a brick spun about its middle axis soon tumbles, so
  // its spin changes; a cube's spin never does.
  struct Case {
    Vec3 size;
    bool tumbles;
  };
  const Case cases[] = {{{1, 2, 4}, true}, {Vec3(0.5f), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size.z);
    GameObject* go = Box("Spinner", {0, 5, 0}, c.size);
    auto* body = go->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetAngularDrag(0.0f);
    const Vec3 spin{0.05f, 5.0f, 0.0f};
    body->SetAngularVelocity(spin);
    StepPhysics(100);
    EXPECT_EQ(Distance(body->angularVelocity(), spin) > 1.0f, c.tumbles) << body->angularVelocity().y;
    Object::DestroyImmediate(go);
    Step();
  }
}

}  // namespace engine::test
