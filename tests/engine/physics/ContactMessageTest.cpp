// Trigger and collision messages: who hears them, how often, and what a handler may do meanwhile.

#include <string>
#include <utility>

#include "PhysicsTest.h"

#include "engine/core/Assets.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::test {
namespace {

using ContactMessageTest = PhysicsTest;

// A kinematic box that moves 0.1 along +x every frame.
class Slider : public MonoBehaviour {
protected:
  // Moves the transform directly, once per frame: 60 steps take an object from x = -3 to about x =
  // 3.
  void Update() override { transform()->Translate({0.1f, 0, 0}, Space::World); }
};

// Because the body is kinematic, gravity and contacts do not move it; its position depends on the
// number of frames alone.
GameObject* KinematicMover(const std::string& name, Vec3 position) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition(position);
  go->AddComponent<BoxCollider>();
  go->AddComponent<Rigidbody>()->SetIsKinematic(true);
  go->AddComponent<Slider>();
  return go;
}

TEST_F(ContactMessageTest, ABodyPassingThroughATriggerEntersAndLeavesOnce) {
  GameObject* gate = Trigger("Gate", {0, 0, 0});
  GameObject* car = KinematicMover("Car", {-3, 0, 0});
  Listen(gate, "gate");
  Listen(car, "car");
  Step(60);  // the car ends near x = 3
  // The overlap lasts many frames but gives one enter and one exit for each side. The order is
  // part of the check: the gate hears both events before the car.
  EXPECT_EQ(journal_, (Journal{"gate.OnTriggerEnter(Car)", "car.OnTriggerEnter(Gate)", "gate.OnTriggerExit(Car)",
                               "car.OnTriggerExit(Gate)"}));
}

TEST_F(ContactMessageTest, StaticCollidersAloneNeverTouch) {
  GameObject* gate = Trigger("Gate", {0, 0, 0});
  Listen(gate, "gate");
  // Overlaps the gate, but neither object has a Rigidbody, so the pair is not reported.
  Box("Wall", {0.2f, 0, 0});
  Step(5);
  EXPECT_TRUE(journal_.empty());
}

TEST_F(ContactMessageTest, AColliderOnAChildTellsItsObjectAndTheBodysObject) {
  GameObject* car = KinematicMover("Car", {-3, 0, 0});
  // Leaves the sensor as the only collider of the car that can touch the block.
  car->GetComponent<BoxCollider>()->SetEnabled(false);
  GameObject* sensor = Trigger("Sensor", {-3, 0, 0});
  // The sensor has no Rigidbody of its own, so as a child it belongs to the car's body, and that
  // is why the car hears its contacts.
  sensor->transform()->SetParent(car->transform());
  Listen(car, "car");
  Listen(sensor, "sensor");
  Box("Block", {0, 0, 0});
  Step(30);
  // The collider's own object is told first and then the body's object. After 30 frames the sensor
  // is still at about x = 0, inside the block, so there is no exit.
  EXPECT_EQ(journal_, (Journal{"sensor.OnTriggerEnter(Block)", "car.OnTriggerEnter(Block)"}));
}

TEST_F(ContactMessageTest, AColliderThatLeavesTheWorldEndsItsContactsSilently) {
  GameObject* gate = Trigger("Gate", {0, 0, 0}, {4, 1, 1});
  GameObject* car = KinematicMover("Car", {-2.5f, 0, 0});
  car->GetComponent<Slider>()->SetEnabled(false);
  Listen(gate, "gate");
  Step(3);
  // From here the car moves for nine frames before it is switched off, from x = -2.5 to about
  // -1.6. That is too little to leave the wide gate, so any exit in the journal would come from
  // switching a collider off.
  car->GetComponent<Slider>()->SetEnabled(true);
  Step(3);
  ASSERT_EQ(journal_, (Journal{"gate.OnTriggerEnter(Car)"}));
  gate->GetComponent<BoxCollider>()->SetEnabled(false);
  Step(3);
  EXPECT_EQ(journal_.size(), 1u);  // no exit for the disabled collider
  gate->GetComponent<BoxCollider>()->SetEnabled(true);
  Step(3);
  EXPECT_EQ(journal_.back(), "gate.OnTriggerEnter(Car)");  // back in the world: a new contact
  EXPECT_EQ(journal_.size(), 2u);
  // Deactivating the whole object ends the contact as quietly as disabling the collider did.
  car->SetActive(false);
  Step(3);
  EXPECT_EQ(journal_.size(), 2u);
}

TEST_F(ContactMessageTest, ADroppedBoxLandsOnTheGroundWithOneCollisionEnter) {
  GameObject* ground = Ground();
  Rigidbody* box = DynamicBox("Box", {0, 3, 0});
  ContactProbe* boxProbe = Listen(box->gameObject(), "box");
  Listen(ground, "ground");
  StepPhysics(150);
  // The box rests on the ground for the remaining steps, yet each side gets a single enter;
  // contact that goes on is not a new collision.
  EXPECT_EQ(journal_, (Journal{"ground.OnCollisionEnter(Box)", "box.OnCollisionEnter(Ground)"}));
  EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);
  EXPECT_NEAR(box->transform()->position().x, 0.0f, 1e-3f);

  ASSERT_EQ(boxProbe->collisions.size(), 1u);
  const Collision& landing = boxProbe->collisions.front();
  // A Collision is written from the receiver's point of view: the box's probe names the ground as
  // the other object. The ground has no Rigidbody, so that field is empty.
  EXPECT_EQ(landing.gameObject.get(), ground);
  EXPECT_EQ(landing.rigidbody.get(), nullptr);
  EXPECT_GT(landing.relativeVelocity.y, 5.0f);  // fell about 2.5 units: the ground comes up at ~7 units/s
  ASSERT_FALSE(landing.contacts.empty());
  for (const ContactPoint& contact : landing.contacts) {
    EXPECT_NEAR(contact.normal.y, 1.0f, 1e-3f);  // from the ground towards the box
    EXPECT_NEAR(contact.point.y, 0.0f, 0.05f);
    // Also from the receiver's side: thisCollider is the box's own, not the ground's.
    EXPECT_EQ(contact.thisCollider.get(), box->GetComponent<Collider>());
  }
}

TEST_F(ContactMessageTest, BoxesTouchUntilTheyPartAndTouchAgainWhenTheyMeet) {
  // Box pairs whose bounds are apart skip Bullet's box test: a box resting on another must keep
  // touching, one lifted off must leave at once, and one falling back must touch again.
  Ground();
  Rigidbody* box = DynamicBox("Box", {0, 0.5f, 0});
  Listen(box->gameObject(), "box");
  StepPhysics(50);
  EXPECT_EQ(journal_, (Journal{"box.OnCollisionEnter(Ground)"}));
  EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);

  box->transform()->SetPosition({0, 0.6f, 0});  // apart, though close enough to stay a pair
  StepPhysics(1);
  // One step of falling is far too short to close the gap of 0.1, so the exit must come from the
  // lift itself.
  EXPECT_EQ(journal_, (Journal{"box.OnCollisionEnter(Ground)", "box.OnCollisionExit(Ground)"}));
  StepPhysics(60);
  EXPECT_EQ(journal_,
            (Journal{"box.OnCollisionEnter(Ground)", "box.OnCollisionExit(Ground)", "box.OnCollisionEnter(Ground)"}));
  EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);
}

TEST_F(ContactMessageTest, RebuildingAMeshGroundKeepsTheContactsOnIt) {
  Mesh mesh;
  mesh.vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
  // Wound so that the surface faces up: for 0, 2, 1 the edges (10, 0, 10) and (10, 0, 0) have a
  // cross product of (0, 100, 0).
  mesh.triangles = {0, 2, 1, 0, 3, 2};
  mesh.RecalculateBounds();
  GameObject* ground = GameObject::Create("MeshGround");
  auto* collider = ground->AddComponent<MeshCollider>();
  collider->SetSharedMesh(&mesh);
  Listen(ground, "ground");
  Rigidbody* resting = DynamicBox("Resting", {-2, 0.6f, 0});
  Rigidbody* sliding = DynamicBox("Sliding", {2, 0.6f, 0});
  // Gives two cases in one scene: a box that lies still and one that is pushed along the surface.
  sliding->SetVelocity({0, 0, 1});
  StepPhysics(200);
  // The sleeping box is the demanding case, since the swap below must neither drop it through the
  // ground nor start its contact afresh. If it were still awake the test would not cover that.
  ASSERT_TRUE(resting->IsSleeping());
  ASSERT_EQ(journal_.size(), 2u);
  for (int i = 0; i < 10; ++i) {  // a deformer refreshes its collider after every edit
    // Taking the mesh away and giving it back between two steps rebuilds the collider. If contacts
    // ended with the old shape, each round would add further enters to the two in the journal.
    collider->SetSharedMesh(nullptr);
    collider->SetSharedMesh(&mesh);
    StepPhysics(1);
  }
  EXPECT_EQ(journal_.size(), 2u);
  EXPECT_NEAR(resting->transform()->position().y, 0.5f, 0.02f);
}

TEST_F(ContactMessageTest, IgnoredLayersFallThroughEachOther) {
  Physics::IgnoreLayerCollision(8, 9);
  // Asked with the layers the other way round: the setting holds for the pair, whatever the order.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
  Ground(9);
  Rigidbody* cube = DynamicBox("Cube", {0, 1, 0}, 8);
  // The control: its layer is not ignored, so it lands on the same ground that the cube falls
  // through.
  Rigidbody* other = DynamicBox("Other", {3, 1, 0}, 7);
  Listen(cube->gameObject(), "cube");
  StepPhysics(50);
  EXPECT_LT(cube->transform()->position().y, -1.0f);
  EXPECT_NEAR(other->transform()->position().y, 0.5f, 0.02f);
  EXPECT_TRUE(journal_.empty());

  // Allows the pair again, so the setting made above does not stay in force.
  Physics::IgnoreLayerCollision(8, 9, false);
  // Layers run from 0 to 31; one outside is reported in the log.
  Physics::IgnoreLayerCollision(40, 1);
  EXPECT_TRUE(log_->Contains("Physics.IgnoreLayerCollision: layer 40 is outside 0..31"));
}

TEST_F(ContactMessageTest, ABodyMeetsWhatAnyOfItsPartsMeets) {
  // Parts on two layers, one of which ignores the ground: the other part still lands the body.
  Physics::IgnoreLayerCollision(3, 9);
  Ground(9);
  // This body gets a box of its own on layer 3 and, as a child at the same place, another on layer
  // 4. The ghost further on has layer 3 alone, so the difference between the two comes from the
  // part.
  GameObject* body = Box("Body", {0, 1, 0}, kVecOne, 3);
  body->AddComponent<Rigidbody>();
  GameObject* part = Box("Part", {0, 1, 0}, kVecOne, 4);
  part->transform()->SetParent(body->transform());
  GameObject* ghost = Box("Ghost", {3, 1, 0}, kVecOne, 3);
  ghost->AddComponent<Rigidbody>();
  StepPhysics(50);
  // The layer 4 part holds up the whole body at y = 0.5, although its layer 3 box ignores the
  // ground.
  EXPECT_NEAR(body->transform()->position().y, 0.5f, 0.02f);
  EXPECT_LT(ghost->transform()->position().y, -1.0f);
  // Changing the matrix later applies to the pairs already found.
  Physics::IgnoreLayerCollision(4, 9);
  StepPhysics(50);
  // The body was already resting when its last allowed pair was switched off, so it must let go of
  // the ground and fall.
  EXPECT_LT(body->transform()->position().y, -1.0f);
  Physics::IgnoreLayerCollision(3, 9, false);
  Physics::IgnoreLayerCollision(4, 9, false);
}

TEST_F(ContactMessageTest, AHandlerDestroyingTheOtherObjectLeavesTheRestOfTheDispatchIntact) {
  GameObject* ground = Ground();
  Rigidbody* first = DynamicBox("First", {-2, 1, 0});
  Rigidbody* second = DynamicBox("Second", {2, 1, 0});
  ContactProbe* groundProbe = Listen(ground, "ground");
  Listen(first->gameObject(), "first");
  Listen(second->gameObject(), "second");
  // Destroys the other object at once, in the middle of message delivery, while messages for it
  // are still due.
  groundProbe->onCollisionEnter = [](const Collision& c) { Object::DestroyImmediate(c.gameObject); };
  StepPhysics(50);
  // Each box is gone before its own turn, so neither "first" nor "second" hears anything, but the
  // ground still gets its message for the second box.
  EXPECT_EQ(journal_, (Journal{"ground.OnCollisionEnter(First)", "ground.OnCollisionEnter(Second)"}));
  EXPECT_EQ(ErrorCount(), 0);
  EXPECT_EQ(GameObject::Find("First"), nullptr);
}

TEST_F(ContactMessageTest, AHandlerDisablingItselfDoesNotStopTheOtherSide) {
  GameObject* gate = Trigger("Gate", {0, 0, 0});
  GameObject* car = KinematicMover("Car", {-3, 0, 0});
  ContactProbe* probe = Listen(gate, "gate");
  Listen(car, "car");
  // The collider leaves the world inside the handler, while the object's destruction is requested
  // with Destroy and not DestroyImmediate. The car must still hear about the same contact, and no
  // exit follows because the gate's collider is gone.
  probe->onTriggerEnter = [gate](Collider*) {
    gate->GetComponent<Collider>()->SetEnabled(false);
    Object::Destroy(gate);
  };
  Step(60);
  EXPECT_EQ(journal_, (Journal{"gate.OnTriggerEnter(Car)", "car.OnTriggerEnter(Gate)"}));
  EXPECT_EQ(GameObject::Find("Gate"), nullptr);
}

TEST_F(ContactMessageTest, TheSameSceneRunsTheSameEveryTime) {
  // Builds the scene in a fresh runtime and returns the final pose of each box, so that two runs
  // can be compared number by number.
  auto run = [this]() {
    // The old runtime has to be gone before the new one is built. Assigning straight over it would
    // construct the new one while the old one still existed.
    runtime_.reset();
    RuntimeOptions options;
    options.storeSettings = false;
    runtime_ = std::make_unique<Runtime>(options);
    Ground();
    std::vector<Rigidbody*> boxes;
    // Boxes start 1.1 apart in height and shifted by i % 3 and i % 2, so they fall as an uneven
    // pile with many contacts. Box 4, for instance, starts at (0.3, 5.4, 0). A change in the order
    // of contacts would soon show in the poses.
    for (int i = 0; i < 20; ++i)
      boxes.push_back(DynamicBox("Box", {0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * static_cast<float>(i),
                                         0.1f * static_cast<float>(i % 2)}));
    Step(120);
    std::vector<float> poses;
    for (Rigidbody* b : boxes) {
      const Vec3 p = b->transform()->position();
      const Quat q = b->transform()->rotation();
      poses.insert(poses.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
    return poses;
  };
  const std::vector<float> first = run();
  const std::vector<float> second = run();
  // Exact on purpose: a tolerance would hide small differences between the runs.
  EXPECT_EQ(first, second);
}

TEST_F(ContactMessageTest, RoomMadeAheadLeavesTheRunAsItWas) {
  // Bindings made ahead are handed out like new ones, before and after ones freed by a leaving box.
  auto run = [this](std::size_t colliders, std::size_t bodies) {
    runtime_.reset();
    RuntimeOptions options;
    options.storeSettings = false;
    runtime_ = std::make_unique<Runtime>(options);
    // The journal belongs to the fixture and outlives the runtime, so entries from the previous
    // run must be removed.
    journal_.clear();
    // Reserving comes before the first collider is made. The run with zeros skips it and serves as
    // the reference.
    if (colliders + bodies > 0) PhysicsWorld::Current()->Reserve(colliders, bodies);
    Listen(Ground(), "ground");
    std::vector<Rigidbody*> boxes;
    for (int i = 0; i < 12; ++i)
      boxes.push_back(DynamicBox(
          "Box" + std::to_string(i),
          {0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * static_cast<float>(i), 0.1f * static_cast<float>(i % 2)}));
    Step(30);
    // Box 3 gives up its place in the world, four new boxes are added, and then it returns. Places
    // freed this way are mixed with those reserved ahead, which is where a different order could
    // creep in.
    boxes[3]->gameObject()->SetActive(false);
    for (int i = 12; i < 16; ++i)
      boxes.push_back(DynamicBox("Box" + std::to_string(i), {0.5f, 2.0f + 1.1f * static_cast<float>(i), 0.0f}));
    boxes[3]->gameObject()->SetActive(true);
    Step(90);
    std::vector<float> poses;
    for (Rigidbody* b : boxes) {
      const Vec3 p = b->transform()->position();
      const Quat q = b->transform()->rotation();
      poses.insert(poses.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
    return std::make_pair(poses, journal_);
  };
  const auto without = run(0, 0);
  // Two empty journals would also be equal, so the reference has to contain messages.
  EXPECT_FALSE(without.second.empty());
  // The scene grows to 16 boxes: the first pair runs out of reserved room while boxes are still
  // being added, and the second leaves room to spare.
  for (const auto& [colliders, bodies] : {std::pair<std::size_t, std::size_t>{4, 2}, {64, 64}}) {
    SCOPED_TRACE(std::to_string(colliders) + " colliders, " + std::to_string(bodies) + " bodies ahead");
    const auto with = run(colliders, bodies);
    EXPECT_EQ(with.first, without.first);
    EXPECT_EQ(with.second, without.second);
  }
}

}  // namespace
}  // namespace engine::test
