/*
 * Tests a cube's life from the pool to its resting place: warming while loading, topping up when a
 * level is placed, physics on and off, landing, the jump into a container and the return. Cubes
 * are taken with CreatePiece or PieceAt, and RecyclePiece or a landing takes them back. The game
 * state decides what a landing on the ground does, so tests switch state before stepping. Pool,
 * manager and physics world are shared, so counts are compared around a step. The last two tests
 * cover PixelPieceCreator, which builds blocks of small cubes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/economy/PixelCurrencyManager.h"
#include "game/pixels/PieceTag.h"
#include "game/pixels/PixelPieceCreator.h"
#include "game/pixels/PixelPoolInit.h"
#include "game/resources/ObjectPool.h"
#include "game/resources/ResourceCollection.h"
#include "tests/game/pixels/PixelsTest.h"

namespace pixels_test {
namespace {

using engine::Vec3;

TEST_F(PixelsTest, CreatePieceTakesAScaledCubeAtTheParentsOriginAndColoursItsOwnMaterial) {
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  // Away from the origin, so a local position of zero shows that the cube is placed relative to
  // its parent.
  parent->transform()->SetPosition({3, 4, 5});
  PixelPiece* piece = PixelManager::Instance().CreatePiece(parent->transform());
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->transform()->parent(), parent->transform());
  EXPECT_EQ(piece->transform()->localPosition(), engine::kVecZero);
  EXPECT_EQ(piece->transform()->localScale(), CubeScale());
  EXPECT_EQ(piece->gameObject()->layer(), Layer::Pixel);
  EXPECT_EQ(piece->rigidbody(), nullptr);
  EXPECT_FALSE(piece->collider->enabled()) << "placed cubes carry a disabled collider";

  // Made before the first cube is coloured: if the two shared a material, this one would turn red
  // as well.
  PixelPiece* other = PixelManager::Instance().CreatePiece(parent->transform());
  piece->color = engine::Color::red;
  piece->SetColors();
  EXPECT_EQ(piece->renderer->material()->GetColor(PixelPiece::ColorID), engine::Color::red);
  EXPECT_EQ(other->renderer->material()->GetColor(PixelPiece::ColorID), engine::Color::white)
      << "each cube colours its own material instance";
}

TEST_F(PixelsTest, ThePoolInitMakesFiveHundredCubesInLoadingGroupOneAndReturnsThemAll) {
  engine::GameObject* holder = engine::GameObject::Create("PixelPoolInit");
  auto* init = holder->AddComponent<PixelPoolInit>();
  EXPECT_EQ(init->order(), 1);
  bool complete = false;
  // The holder and this callback are in place before GameManager starts the loading, so the
  // loading finds the init and its end is reported.
  ORLEQ::Manager::ResourceCollection::Instance().RegistOnCompleteAction([&] { complete = true; });
  GameManager::Instance();  // starts the loading before its first tick
  // Loading is spread over ticks; the limit of 20 ends the test if it never completes.
  for (int i = 0; i < 20 && !complete; ++i) Step();
  ASSERT_TRUE(complete);
  EXPECT_EQ(IdleInPool(), 500);
  // The cubes are made as children of the holder and leave it when returned, so an empty holder
  // means none was left behind.
  EXPECT_EQ(holder->transform()->childCount(), 0);
  // They wait with their bodies made and switched off, none of them in the physics world.
  int warmed = 0;
  // A cube without a body adds nothing and an enabled body adds 0, so 500 cubes can reach 500 only
  // if each has a switched-off body.
  for (engine::Transform* child :
       ORLEQ::Manager::ObjectPool::Instance().Root()->transform()->Find("PixelPiece")->children())
    if (const auto* body = child->gameObject()->GetComponent<engine::Rigidbody>()) warmed += !body->enabled();
  EXPECT_EQ(warmed, 500);
  EXPECT_EQ(engine::PhysicsWorld::Current()->bodyCount(), 0u);

  // Taking from a warm pool reuses the idle cubes.
  PixelManager::Instance().CreatePiece(nullptr);
  EXPECT_EQ(IdleInPool(), 499);
}

TEST_F(PixelsTest, ThePoolInitLosingItsCubesBeforeReturningThemReturnsWhatIsLeft) {
  engine::GameObject* holder = engine::GameObject::Create("PixelPoolInit");
  holder->AddComponent<PixelPoolInit>()->prepareCount = 3;
  bool complete = false;
  ORLEQ::Manager::ResourceCollection::Instance().RegistOnCompleteAction([&] { complete = true; });
  GameManager::Instance();
  // Stops on the tick that makes the cubes. They are returned on a later tick, and the cube has to
  // be destroyed between the two.
  for (int i = 0; i < 20 && holder->transform()->childCount() == 0; ++i) Step();
  ASSERT_EQ(holder->transform()->childCount(), 3);
  engine::Object::DestroyImmediate(holder->transform()->GetChild(1)->gameObject());
  for (int i = 0; i < 20 && !complete; ++i) Step();
  ASSERT_TRUE(complete);
  // Of the three made, the destroyed one is neither returned nor replaced.
  EXPECT_EQ(IdleInPool(), 2);
}

TEST_F(PixelsTest, PlacingALevelTopsThePoolBackUpWithNewCubesOnly) {
  ASSERT_TRUE(LoadPoolOf(5));
  engine::GameObject* box = engine::GameObject::Create("Box");
  std::vector<PixelPiece*> kept;
  for (int i = 0; i < 3; ++i) kept.push_back(PixelManager::Instance().CreatePiece(box->transform()));
  ASSERT_EQ(IdleInPool(), 2);

  // Three of the five cubes are in use and 2 are idle, so entering Ready makes three new ones. The
  // target is the idle count, not the total, which becomes 8.
  SwitchTo(GameState::Ready);
  EXPECT_EQ(IdleInPool(), 5);
  EXPECT_EQ(box->transform()->childCount(), 3) << "cubes in use stay where they are";
  for (const PixelPiece* piece : kept) EXPECT_TRUE(piece->gameObject()->activeSelf());
  const engine::Transform* pooled = ORLEQ::Manager::ObjectPool::Instance().Root()->transform()->Find("PixelPiece");
  int warmed = 0;
  for (engine::Transform* child : pooled->children())
    if (const auto* body = child->gameObject()->GetComponent<engine::Rigidbody>()) warmed += !body->enabled();
  EXPECT_EQ(warmed, 5);

  // A full pool makes nothing more.
  SwitchTo(GameState::Playing);
  // Going through Playing makes this a second entry into Ready.
  SwitchTo(GameState::Ready);
  EXPECT_EQ(pooled->childCount(), 5);
}

TEST_F(PixelsTest, PlacingALevelTopsThePoolUpToWhatItsActiveModelsCanShed) {
  ASSERT_TRUE(LoadPoolOf(5));
  // A target of 12 cubes (its first level) with 2 shed, and a model of 40 left inactive.
  const auto model = [](const char* name, int cubes, bool active) {
    // Activity is set before the component is added, so the stored model is at no time active with
    // its 40 cubes.
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(active);
    auto* tag = go->AddComponent<PieceTag>();
    tag->datas.emplace_back(std::vector<Vec3>(static_cast<std::size_t>(cubes)),
                            std::vector<engine::Color>(static_cast<std::size_t>(cubes)));
    return tag;
  };
  PieceTag* target = model("Target", 12, true);
  model("Stored", 40, false);
  target->UpdatePiece(0, 2.0f / 12.0f, true);
  ASSERT_EQ(target->pieces.size(), 2u);
  // 2/12 of the target's 12 cubes are shed, leaving 10; the inactive model's 40 are not counted.
  EXPECT_EQ(PieceTag::FirstLevelCubesToCome(), 10);

  // Taking two left 3 idle. Ready fills up to the 10 still to come, which exceeds the prepared 5,
  // so 7 cubes are made.
  SwitchTo(GameState::Ready);
  EXPECT_EQ(IdleInPool(), 10) << "the ten still to come, more than prepareCount";
  // The pool's cubes may all fall at once, bodies and contact messages ready for them.
  target->UpdatePiece(0, 1.0f, true);
  // The last ten cubes use up the pool exactly; with the two shed earlier, 12 are falling.
  EXPECT_EQ(IdleInPool(), 0);
  EXPECT_EQ(PixelManager::Instance().FallingCount(), 12);
}

TEST_F(PixelsTest, PhysicsAddsAFreshBodyAndTheColliderOnlyWhileOn) {
  PixelPiece* piece = PieceAt({0, 5, 0});
  piece->EnablePhysics(true);
  ASSERT_NE(piece->rigidbody(), nullptr);
  EXPECT_TRUE(piece->collider->enabled());
  EXPECT_TRUE(piece->rigidbody()->useGravity());
  EXPECT_FALSE(piece->rigidbody()->isKinematic());
  Step(30);
  EXPECT_LT(piece->transform()->position().y, 5.0f) << "it falls";

  piece->EnablePhysics(false);
  EXPECT_EQ(piece->rigidbody(), nullptr);
  EXPECT_FALSE(piece->collider->enabled());
  // Read after physics is off, so the second run of steps compares against the height where the
  // fall was cut short.
  const Vec3 placed = piece->transform()->position();
  Step(30);
  EXPECT_EQ(piece->transform()->position(), placed) << "a placed cube stays put";

  piece->EnablePhysics(true);
  EXPECT_EQ(piece->rigidbody()->velocity(), engine::kVecZero) << "no speed left over from the earlier fall";
}

TEST_F(PixelsTest, AWarmedCubeWaitsOutsideThePhysicsWorldAndFallsAsAFreshOneDoes) {
  PixelPiece* warmed = PieceAt(engine::kVecZero);
  PixelManager::Instance().RecyclePiece(warmed);
  engine::PhysicsWorld* world = engine::PhysicsWorld::Current();
  // Counted once the cube is back in the pool, so that a change could come only from Warm.
  const std::size_t bodies = world->bodyCount(), colliders = world->colliderCount();
  const engine::Material* shared = warmed->renderer->sharedMaterial();
  warmed->Warm();
  warmed->Warm();  // a second time changes nothing
  EXPECT_EQ(world->bodyCount(), bodies);
  EXPECT_EQ(world->colliderCount(), colliders);
  // Looks the component up directly, to see the switched-off body and to show that the second Warm
  // added no other.
  std::vector<engine::Rigidbody*> made = warmed->GetComponents<engine::Rigidbody>();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_FALSE(made[0]->enabled());
  engine::Material* instance = warmed->renderer->sharedMaterial();
  EXPECT_NE(instance, shared) << "it carries its own material instance already";

  // The checks on made[0] and `instance` below need this very cube back, hence the ASSERT.
  ASSERT_EQ(PixelManager::Instance().CreatePiece(nullptr), warmed) << "the pool gives the warmed cube back";
  PixelPiece* fresh = PieceAt({3, 5, 0});
  warmed->transform()->SetPosition({0, 5, 0});
  warmed->color = engine::Color::red;
  warmed->SetColors();
  // material() hands out the instance made by Warm, so colouring a warmed cube creates no second
  // one.
  EXPECT_EQ(warmed->renderer->material(), instance);
  EXPECT_EQ(instance->GetColor(PixelPiece::ColorID), engine::Color::red);
  warmed->EnablePhysics(true);
  fresh->EnablePhysics(true);
  EXPECT_EQ(warmed->rigidbody(), made[0]) << "the body made in the pool serves the fall";
  EXPECT_EQ(world->bodyCount(), bodies + 2);
  Step(30);
  // Both start at y = 5 and stand 3 apart, so they do not touch. Height and speed are compared
  // exactly: waiting in the pool must not change the fall at all.
  EXPECT_EQ(warmed->transform()->position().y, fresh->transform()->position().y);
  EXPECT_EQ(warmed->rigidbody()->velocity(), fresh->rigidbody()->velocity());
}

struct LandingCase {
  GameState state;
  bool handled;  // taken to the container or the pool
};

class LandingTest : public PixelsTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(LandingTest, ACubeLandingOnTheGroundIsTakenOnlyWhilePlayingOrFailed) {
  Ground();
  // Stands 50 away from the landing place, so a cube can get in only by being picked up, not by
  // dropping there.
  PixelContainer* container = Container(4, 4, 0.1f, {50, 0, 0});
  SwitchTo(GetParam().state);
  PixelPiece* piece = PieceAt({0, 1, 0});
  piece->EnablePhysics(true);
  Step(90);
  // A handled landing is drawn between container and pool, so either outcome counts. An inactive
  // cube is one that went back to the pool.
  const bool inContainer = container->PieceCount() == 1;
  const bool inPool = !piece->gameObject()->activeSelf();
  EXPECT_EQ(inContainer || inPool, GetParam().handled);
  if (!GetParam().handled) {
    EXPECT_NEAR(piece->transform()->position().y, 0.05f, 0.02f) << "it lies where it fell";
    EXPECT_NE(piece->rigidbody(), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(States, LandingTest,
                         ::testing::Values(LandingCase{GameState::Playing, true}, LandingCase{GameState::Fail, true},
                                           LandingCase{GameState::Pause, false}, LandingCase{GameState::Ready, false},
                                           LandingCase{GameState::Complete, false}),
                         [](const auto& info) { return std::string(GameStateName(info.param.state)); });

TEST_F(PixelsTest, ACubeFallingOffTheRoadGoesBackToThePoolFarBelowItWhateverTheState) {
  engine::GameObject* holder = engine::GameObject::Create("PixelPoolInit");
  // A count of zero keeps the init from adding cubes of its own to the pool.
  holder->AddComponent<PixelPoolInit>()->prepareCount = 0;
  Ground();
  SwitchTo(GameState::Pause);
  PixelPiece* landed = PieceAt({0, 1, 0});
  PixelPiece* off = PieceAt({1000, 1, 0});  // beside the ground: nothing below it
  landed->EnablePhysics(true);
  off->EnablePhysics(true);
  // Cubes count as falling from the moment physics is on. The one that lands while paused is still
  // counted at the end, which is why 1 remains.
  EXPECT_EQ(PixelManager::Instance().FallingCount(), 2);
  StepSeconds(3.0f);  // some 45 below the road: still falling
  EXPECT_TRUE(off->gameObject()->activeSelf());
  EXPECT_NE(off->rigidbody(), nullptr);
  StepSeconds(4.0f);  // past LostHeight after 4.5 s, taken back within the second after
  EXPECT_FALSE(off->gameObject()->activeSelf());
  EXPECT_EQ(off->rigidbody(), nullptr);
  EXPECT_EQ(PixelManager::Instance().FallingCount(), 1);
  // The one that landed while paused lies where it fell.
  EXPECT_TRUE(landed->gameObject()->activeSelf());
  EXPECT_NE(landed->rigidbody(), nullptr);
  EXPECT_NEAR(landed->transform()->position().y, 0.06f, 0.02f);
}

TEST_F(PixelsTest, OneLandingInSixReachesTheContainerAndTheRestGoBackToThePoolAtOnce) {
  constexpr int kCubes = 240;
  // The draws the landings make, in whatever order the cubes land.
  engine::Random reference(0);
  int expected = 0;
  // Each landing takes one draw, so the number of zeros is the same whatever the order. This holds
  // as long as the game's generator starts from the same seed and nothing else draws from it in
  // between.
  for (int i = 0; i < kCubes; ++i) expected += reference.Range(0, 6) == 0;

  Ground();
  PixelContainer* container = Container(10, 10, 0.1f, {0, 0, 100});
  SwitchTo(GameState::Playing);
  std::vector<PixelPiece*> pieces;
  for (int i = 0; i < kCubes; ++i) {
    // Sixteen cubes to a row and 15 rows, one unit apart: x runs from -8 to 7 and z from -8 to 6,
    // so the cubes fall without touching.
    pieces.push_back(PieceAt({static_cast<float>(i % 16) - 8.0f, 0.5f, static_cast<float>(i / 16) - 8.0f}));
    pieces.back()->EnablePhysics(true);
  }
  Step(60);
  EXPECT_EQ(container->PieceCount(), expected);
  EXPECT_EQ(IdleInPool(), kCubes - expected);
  // Each cube that reaches the container earns one unit of currency; those sent to the pool earn
  // nothing.
  EXPECT_EQ(PixelCurrencyManager::Instance().Currency(), expected);
  // The mean is 240 / 6 = 40. Bounds of 20 and 80 make sure the reference count fits a one-in-six
  // chance and is not close to none or all.
  EXPECT_GT(expected, kCubes / 12);
  EXPECT_LT(expected, kCubes / 3);
}

TEST_F(PixelsTest, LandingsOffTheGroundOrOutOfTheContainerAreIgnored) {
  // This surface is on the Player layer, so a cube landing on it has not landed on the ground,
  // even while playing.
  Ground(Layer::Player);
  PixelContainer* container = Container(4, 4, 0.1f, {50, 0, 0});
  SwitchTo(GameState::Playing);
  PixelPiece* offGround = PieceAt({0, 1, 0});
  offGround->EnablePhysics(true);
  // A second surface, this time real ground, lies 1000 away. The cube dropped there is a child of
  // the container, and that alone makes its landing ignored.
  Ground()->transform()->SetPosition({1000, -0.5f, 0});
  PixelPiece* thrown = PixelManager::Instance().CreatePiece(container->transform());
  thrown->transform()->SetPosition({1000, 1, 0});
  thrown->EnablePhysics(true);
  Step(90);
  EXPECT_TRUE(offGround->gameObject()->activeSelf());
  EXPECT_TRUE(thrown->gameObject()->activeSelf());
  EXPECT_EQ(container->PieceCount(), 0) << "a cube under a container is never picked up again";
}

TEST_F(PixelsTest, ReturningACubeMidJumpPlacesItAtTheJumpsEndRestoresItsScaleAndDropsPhysics) {
  PixelContainer* container = Container(4, 3, 0.5f, {2, 0, 0});
  PixelPiece* piece = PieceAt({0, 3, 0});
  piece->EnablePhysics(true);
  container->AddPiece(piece);  // no physics: the landing rule turns it off before handing over
  // Ten steps get the cube under way but not yet there. The ASSERT below guards this, since
  // returning a cube that had already arrived would prove nothing about the jump.
  Step(10);
  const Vec3 slotWorld = container->transform()->TransformPoint(container->SlotPosition(0));
  ASSERT_GT(glm::distance(piece->transform()->position(), slotWorld), 0.01f) << "still on its way";
  // Returning the cube completes the jump instead of stopping it midway: it ends at slot 0 in
  // world space, with its scale and physics reset before it waits in the pool.
  PixelManager::Instance().RecyclePiece(piece);
  EXPECT_LT(glm::distance(piece->transform()->position(), slotWorld), 1e-5f);
  EXPECT_EQ(piece->transform()->localScale(), CubeScale());
  EXPECT_EQ(piece->rigidbody(), nullptr);
  EXPECT_FALSE(piece->collider->enabled());
  EXPECT_FALSE(piece->gameObject()->activeSelf());
}

TEST_F(PixelsTest, AJumpEndsInItsSlotAndThePunchLeavesTheScaleAsItWas) {
  PixelContainer* container = Container(4, 3, 0.5f);
  PixelPiece* piece = PieceAt({1, 2, 3});
  container->AddPiece(piece);
  // After 0.55 s the jump is over and the scale punch still runs; 0.3 s later the punch has ended
  // too.
  StepSeconds(0.55f);
  EXPECT_EQ(piece->transform()->localPosition(), container->SlotPosition(0));
  EXPECT_NE(piece->transform()->localScale(), CubeScale()) << "bouncing";
  StepSeconds(0.3f);
  EXPECT_LT(glm::distance(piece->transform()->localScale(), CubeScale()), 1e-6f);
}

TEST_F(PixelsTest, CreatePiecesBuildsACentredBlockOfSmallCubes) {
  engine::GameObject* go = engine::GameObject::Create("Block");
  auto* creator = go->AddComponent<PixelPieceCreator>();
  // Along an axis of n cubes, cube i sits at (i - (n - 1) / 2) * space: two along x give -0.5 and
  // 0.5, one along y gives 0, three along z give -1, 0 and 1. z changes fastest in the order of
  // children.
  creator->size = {2, 1, 3};
  creator->space = 1.0f;
  creator->scale = 0.5f;
  creator->CreatePieces();
  creator->CreatePieces();  // rebuilding replaces the old cubes
  std::vector<Vec3> positions;
  for (engine::Transform* child : go->transform()->children()) {
    positions.push_back(child->localPosition());
    EXPECT_EQ(child->localScale(), Vec3(0.5f));
  }
  const std::vector<Vec3> expected{{-0.5f, 0, -1}, {-0.5f, 0, 0}, {-0.5f, 0, 1},
                                   {0.5f, 0, -1},  {0.5f, 0, 0},  {0.5f, 0, 1}};
  EXPECT_EQ(positions, expected);

  // A zero on one axis means no cubes at all, and the six from before are still cleared away.
  creator->size = {0, 2, 2};
  creator->CreatePieces();
  EXPECT_EQ(go->transform()->childCount(), 0);
}

TEST_F(PixelsTest, ABlockColoursEveryCollectedMaterialBeforeItsFirstTick) {
  engine::GameObject* go = engine::GameObject::Create("Block");
  // Inactive while it is built, so that activation finds both the cubes and the colour in place.
  go->SetActive(false);
  auto* creator = go->AddComponent<PixelPieceCreator>();
  creator->size = {2, 2, 1};
  creator->CreatePieces();
  creator->color = engine::Color::green;
  go->SetActive(true);
  Step();
  // 2 * 2 * 1 cubes give four materials. The loop asks the renderers and not this list, to show
  // that the collected materials are the ones being drawn.
  ASSERT_EQ(creator->materials.size(), 4u);
  for (engine::MeshRenderer* r : go->GetComponentsInChildren<engine::MeshRenderer>())
    EXPECT_EQ(r->material()->color(), engine::Color::green);
}

}  // namespace
}  // namespace pixels_test
