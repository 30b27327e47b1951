/*
 * Tests ObjectPool, which hands out copies of templates and takes them back for reuse, and Pool,
 * which holds the objects of one key. Instantiate takes an object and Destory returns it. The key
 * is the last segment of the path when taking and the object's own name when returning, so the two
 * have to agree for an object to reach its old pool. Returned objects wait inactive under a holder
 * below the "[ObjectPool]" root. Most tests compare pointers to tell a reused object from a new
 * copy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "game/resources/ObjectPool.h"
#include "game/resources/Pool.h"
#include "tests/game/resources/ResourcesTest.h"

namespace resources_test {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;
using ORLEQ::Manager::ObjectPool;
using ORLEQ::Manager::Pool;

bool Near(Vec3 a, Vec3 b) { return glm::length(a - b) < 1e-4f; }

// Counts the non-null entries, since the world's list can hold null ones and its size alone would
// not give the number of live objects.
std::size_t LiveObjects() {
  std::size_t live = 0;
  for (const auto& object : engine::World::Current()->objects()) live += object != nullptr;
  return live;
}

class ObjectPoolTest : public ResourcesTest {
protected:
  static ObjectPool& pools() { return ObjectPool::Instance(); }
  // Finds a pool's holder by its scene path and gives null when there is none, which lets a test
  // check that a pool does not exist yet.
  static engine::Transform* Holder(const std::string& key) {
    GameObject* holder = GameObject::Find("[ObjectPool]/" + key);
    return holder ? holder->transform() : nullptr;
  }
};

TEST_F(ObjectPoolTest, CopiesAreNamedAfterThePathsLastSegmentAndTheReturnedOneComesBackWoken) {
  PooledBullet* first = pools().Instantiate<PooledBullet>("Prefabs/Bullet");
  PooledBullet* second = pools().Instantiate<PooledBullet>("Prefabs/Bullet");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  for (PooledBullet* bullet : {first, second}) {
    EXPECT_EQ(bullet->gameObject()->name(), "Bullet");
    EXPECT_EQ(bullet->transform()->parent(), nullptr) << "new copies start at the scene root";
    EXPECT_TRUE(bullet->gameObject()->activeSelf());
    // The wake count separates the two cases below: 1 for a new copy, 2 for an object that has
    // been returned and taken again.
    EXPECT_EQ(bullet->wakes, 1);
    EXPECT_EQ(bullet->speed, 30.0f) << "a copy of the template";
  }

  second->transform()->SetPosition({4.0f, 5.0f, 6.0f});
  pools().Destory(second);
  EXPECT_EQ(second->recycles, 1);
  EXPECT_FALSE(second->gameObject()->activeSelf());
  EXPECT_EQ(second->transform()->parent(), Holder("Bullet"));
  EXPECT_TRUE(Near(second->transform()->position(), {4.0f, 5.0f, 6.0f})) << "keeps its world position";

  // Of the two bullets just the second was returned, so it is the one that comes back, and the
  // first keeps its single wake.
  PooledBullet* again = pools().Instantiate<PooledBullet>("Prefabs/Bullet");
  EXPECT_EQ(again, second);
  EXPECT_TRUE(again->gameObject()->activeSelf());
  EXPECT_EQ(again->wakes, 2);
  EXPECT_EQ(again->transform()->parent(), Holder("Bullet")) << "a reused object keeps the holder as parent";
  EXPECT_EQ(first->wakes, 1);
  EXPECT_EQ(pools().GetPoolType<PooledBullet>().size(), 1u);
}

TEST_F(ObjectPoolTest, PlainObjectsArePooledUnderTheTemplateObjectsName) {
  GameObject* crate = GameObject::Create("Crate");
  // Taking by template object uses the template's name as the key, here "Crate", the same key that
  // "Prefabs/Crate" gives.
  GameObject* taken = pools().Instantiate(crate);
  ASSERT_NE(taken, nullptr);
  EXPECT_NE(taken, crate);
  EXPECT_EQ(taken->name(), "Crate") << "no copy suffix";
  pools().Destory(taken);
  EXPECT_EQ(pools().Instantiate("Prefabs/Crate"), taken) << "the path's key names the same pool";
  // The queue is empty again because the crate was taken on the line above, so this has to be a
  // new copy.
  EXPECT_NE(pools().Instantiate(crate), taken);
}

TEST_F(ObjectPoolTest, ReturningAnObjectWhoseNameHasNoPoolCreatesThePoolAndQueuesIt) {
  GameObject* stray = GameObject::Create("Stray");
  ASSERT_EQ(Holder("Stray"), nullptr);
  pools().Destory(stray);
  ASSERT_NE(Holder("Stray"), nullptr);
  EXPECT_EQ(stray->transform()->parent(), Holder("Stray"));
  EXPECT_FALSE(stray->activeSelf());
  // The folder plays no part in finding the pool, and the queued object satisfies the request.
  EXPECT_EQ(pools().Instantiate("Somewhere/Stray"), stray);
}

TEST_F(ObjectPoolTest, RenamingAPooledObjectSendsItToThePoolOfItsNewName) {
  GameObject* taken = pools().Instantiate("Prefabs/Crate");
  // The pool is looked up by the name at the time of return, so the crate goes to "Barrel" and the
  // "Crate" queue stays empty.
  taken->SetName("Barrel");
  pools().Destory(taken);
  EXPECT_EQ(taken->transform()->parent(), Holder("Barrel"));
  EXPECT_NE(pools().Instantiate("Prefabs/Crate"), taken);
}

TEST_F(ObjectPoolTest, AQueueOfOnlyActiveObjectsMakesANewOneAndKeepsThemQueued) {
  GameObject* taken = pools().Instantiate("Prefabs/Crate");
  pools().Destory(taken);
  // An active entry counts as in use, so the next take passes over it.
  taken->SetActive(true);  // woken by someone else while pooled
  GameObject* made = pools().Instantiate("Prefabs/Crate");
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made, taken);
  // Inactive again, the entry can be handed out, which shows that passing over it did not remove
  // it.
  taken->SetActive(false);
  EXPECT_EQ(pools().Instantiate("Prefabs/Crate"), taken) << "still queued";
}

TEST_F(ObjectPoolTest, APooledObjectDestroyedBySomeoneElseIsSkipped) {
  PooledBullet* doomed = pools().Instantiate<PooledBullet>("Prefabs/Bullet");
  PooledBullet* kept = pools().Instantiate<PooledBullet>("Prefabs/Bullet");
  pools().Destory(doomed);
  pools().Destory(kept);
  // The doomed bullet was queued ahead of the kept one, so its dead entry is met first and must be
  // stepped over.
  engine::Object::DestroyImmediate(doomed->gameObject());
  EXPECT_EQ(pools().Instantiate<PooledBullet>("Prefabs/Bullet"), kept);
  PooledBullet* made = pools().Instantiate<PooledBullet>("Prefabs/Bullet");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->wakes, 1) << "a new copy";
}

TEST_F(ObjectPoolTest, AMissingTemplateLogsTheYellowLineAndCreatesNothing) {
  // Each case takes an object that cannot be made. The logged line gives the full path, then the
  // path's last segment for plain objects or the component's type name for typed ones. The lambdas
  // capture nothing, as a plain function pointer requires.
  const struct {
    const char* label;
    GameObject* (*take)();
    const char* line;
  } cases[] = {
      {"plain", [] { return pools().Instantiate("Prefabs/Nothing"); },
       "<color=#FFEB04>Prefabs/Nothing 下 Nothing 错误！</color>"},
      {"component missing from the template",
       [] {
         PooledBullet* b = pools().Instantiate<PooledBullet>("Prefabs/Crate");
         return b ? b->gameObject() : nullptr;
       },
       "<color=#FFEB04>Prefabs/Crate 下 PooledBullet 错误！</color>"},
      {"placed", [] { return pools().Instantiate("Prefabs/Nothing", Vec3{1.0f}, engine::Quat{}, nullptr, 1); },
       "<color=#FFEB04>Prefabs/Nothing 下 Nothing 错误！</color>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.take(), nullptr);
    EXPECT_TRUE(log_->Contains(c.line)) << log_->Text();
    // Counted after the first attempt, because that one may add the pool's holder. The second
    // attempt must leave the number unchanged.
    const std::size_t objects = LiveObjects();
    EXPECT_EQ(c.take(), nullptr);
    EXPECT_EQ(LiveObjects(), objects) << "the pool exists now; nothing else is made";
  }
}

TEST_F(ObjectPoolTest, ThePlacementFormsSetWorldOrLocalPoses) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetPosition({10.0f, 0.0f, 0.0f});
  parent->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
  const Vec3 where{0.0f, 0.0f, 2.0f};
  const engine::Quat turned = engine::Quat(glm::radians(Vec3{0.0f, 45.0f, 0.0f}));

  // The last argument chooses the space of the pose: 0 sets it in world space, 1 relative to the
  // parent.
  GameObject* world = pools().Instantiate("Prefabs/Crate", where, turned, parent->transform(), 0);
  EXPECT_EQ(world->transform()->parent(), parent->transform());
  EXPECT_TRUE(Near(world->transform()->position(), where));
  EXPECT_NEAR(world->transform()->eulerAngles().y, 45.0f, 1e-3f);

  GameObject* local = pools().Instantiate("Prefabs/Crate", where, turned, parent->transform(), 1);
  EXPECT_TRUE(Near(local->transform()->localPosition(), where));
  // The parent stands at x = 10 and is turned 90 degrees about y, so a local offset of 2 along z
  // points along world x: 10 + 2 = 12. The angles add up to 90 + 45 = 135.
  EXPECT_TRUE(Near(local->transform()->position(), {12.0f, 0.0f, 0.0f}));
  EXPECT_NEAR(local->transform()->eulerAngles().y, 135.0f, 1e-3f);

  GameObject* placed = pools().Instantiate("Prefabs/Crate", where, turned);
  EXPECT_EQ(placed->transform()->parent(), nullptr);
  EXPECT_TRUE(Near(placed->transform()->position(), where));

  GameObject* parented = pools().Instantiate("Prefabs/Crate", parent->transform());
  EXPECT_EQ(parented->transform()->parent(), parent->transform());
  EXPECT_TRUE(Near(parented->transform()->position(), {0.0f, 0.5f, 0.0f})) << "keeps the template's world pose";
}

TEST_F(ObjectPoolTest, PooledObjectsAndTheHolderSurviveSceneLoads) {
  PooledBullet* pooled = pools().Instantiate<PooledBullet>("Prefabs/Bullet");
  // A Ref turns false once its object is destroyed, so it can be tested after the scene load,
  // where a raw pointer could not be followed.
  const Ref<PooledBullet> out(pools().Instantiate<PooledBullet>("Prefabs/Bullet"));
  pools().Destory(pooled);
  const Ref<GameObject> root(pools().Root());
  ASSERT_TRUE(engine::Scenes::LoadSceneNow(1));
  EXPECT_TRUE(root);
  EXPECT_FALSE(out) << "an object handed out belongs to the scene it is in";
  EXPECT_EQ(pools().Root(), root.get());
  EXPECT_EQ(pools().Instantiate<PooledBullet>("Prefabs/Bullet"), pooled);
}

TEST_F(ObjectPoolTest, RootIsTheSceneHolderWhenThereIsOne) {
  GameObject* existing = GameObject::Create("[ObjectPool]");
  EXPECT_EQ(pools().Root(), existing);
  engine::Object::DestroyImmediate(existing);
  // With the scene's own root gone, Root makes one and marks it persistent, so it outlives scene
  // loads.
  GameObject* made = pools().Root();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name(), "[ObjectPool]");
  EXPECT_TRUE(made->IsPersistent());
}

TEST_F(ObjectPoolTest, FreeDestroysThePoolAndForgetsIt) {
  GameObject* queued = pools().Instantiate("Prefabs/Crate");
  GameObject* out = pools().Instantiate("Prefabs/Crate");
  pools().Destory(queued);
  // The Refs are taken before Free, while both objects still exist, so that their destruction can
  // be observed afterwards.
  const Ref<GameObject> queuedRef(queued);
  const Ref<engine::Transform> holder(Holder("Crate"));
  // The argument just names the pool. The queued crate and the holder are destroyed, not the crate
  // passed in.
  pools().Free(out);
  Step();
  EXPECT_FALSE(queuedRef);
  EXPECT_FALSE(holder);
  EXPECT_TRUE(out->activeSelf()) << "objects that are out stay with their users";
  pools().Destory(out);
  EXPECT_EQ(out->transform()->parent(), Holder("Crate")) << "a fresh pool";

  pools().Free(GameObject::Create("Unknown"));
  EXPECT_TRUE(log_->Contains("<color=#FF0000>Unknown 池子不存在！</color>"));
}

TEST_F(ObjectPoolTest, AKeyHoldsOnePoolTypeAndAnotherTypeUnderItGetsNone) {
  ASSERT_NE(pools().Instantiate<PooledBullet>("Prefabs/Bullet"), nullptr);
  // Both paths end in "Bullet" and so share a key, which already belongs to a pool of
  // PooledBullet.
  EXPECT_EQ(pools().Instantiate<PooledCoin>("Other/Bullet"), nullptr);
  EXPECT_TRUE(
      log_->Contains("pool Bullet is a ORLEQ.Manager.Pool<Tests.PooledBullet>, not a "
                     "ORLEQ.Manager.Pool<Tests.PooledCoin>"))
      << log_->Text();
}

TEST_F(ObjectPoolTest, AFullPoolWithNoFreeEntryLogsTheRedLineAndGivesNone) {
  Pool<GameObject> pool;
  // A pool used directly, limited to one object. Its copies are named after the key given here,
  // not after the path.
  pool.Init(pools().Root(), "Capped", 1);
  GameObject* first = pool.Instantiate("Prefabs/Crate");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "Capped");
  pool.Destory(first);
  // The single entry is now in use and the limit is reached, so the pool can neither reuse nor
  // create.
  first->SetActive(true);
  // Starts out non-null so that the check below proves TryGetFree clears its output when it fails.
  GameObject* none = first;
  EXPECT_FALSE(pool.TryGetFree(none));
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(pool.Instantiate("Prefabs/Crate"), nullptr);
  // One line comes from TryGetFree and one from Instantiate.
  EXPECT_EQ(log_->Count("<color=#FF0000>ORLEQ.Manager.Pool超过最大个数</color>"), 2);

  Pool<PooledBullet> components;
  // A limit of 0 makes the pool full from the start.
  components.Init(pools().Root(), "CappedBullets", 0);
  EXPECT_EQ(components.Instantiate("Prefabs/Bullet"), nullptr);
  EXPECT_TRUE(log_->Contains("<color=#FF0000>ORLEQ.Manager.Pool<Tests.PooledBullet>超过最大个数</color>"));
}

}  // namespace
}  // namespace resources_test
