// World poses are cached and rebuilt on read; a change walks only the children read since the last
// change. These cases read and move in the orders where a stale cache would show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/engine/core/CoreTest.h"
#include "tests/engine/math/MathTestUtil.h"

namespace engine::test {
namespace {

// Counts what a watched transform tells.
struct CountingObserver final : TransformObserver {
  void OnTransformChanged(Transform&, TransformChange change) override {
    if (change == TransformChange::Pose) ++poses;
    if (change == TransformChange::Parent) ++parents;
  }
  int poses = 0;
  int parents = 0;
};

class CachedPoseTest : public CoreTest {
protected:
  static Transform* Make(const std::string& name, Transform* parent = nullptr, Vec3 local = {0, 0, 0}) {
    Transform* t = GameObject::Create(name)->transform();
    if (parent) t->SetParent(parent, false);
    t->SetLocalPosition(local);
    return t;
  }
  // A car with a box of `n` cubes in a row along x, one unit apart.
  struct Box {
    Transform* car;
    Transform* box;
    std::vector<Transform*> cubes;
  };
  static Box MakeBox(int n) {
    Box b{Make("car"), nullptr, {}};
    b.box = Make("box", b.car, {0, 1, 0});
    for (int i = 0; i < n; ++i) b.cubes.push_back(Make("cube", b.box, {static_cast<float>(i), 0, 0}));
    return b;
  }
};

// Which cubes are read before the car moves, and which after: every read must see the move, read
// or not in between, whatever the order.
struct ReadCase {
  const char* name;
  std::vector<int> readBefore;
  std::vector<int> readAfter;
};

TEST_F(CachedPoseTest, ChildrenFollowEveryMoveOfTheCarWhetherReadBeforeOrNot) {
  const std::vector<ReadCase> cases = {
      {"none read before", {}, {0, 1, 2, 3}},
      {"all read before", {0, 1, 2, 3}, {3, 2, 1, 0}},
      {"some read before", {1, 3}, {0, 1, 2, 3}},
      {"the box itself read before", {-1}, {2, -1, 0}},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    Box b = MakeBox(4);
    auto read = [&](int i) { return i < 0 ? b.box->position() : b.cubes[static_cast<std::size_t>(i)]->position(); };
    auto expected = [&](int i, Vec3 car) {
      return car + Vec3(0, 1, 0) + (i < 0 ? Vec3(0) : Vec3(static_cast<float>(i), 0, 0));
    };
    Vec3 car{0, 0, 0};
    for (int move = 1; move <= 3; ++move) {
      for (int i : c.readBefore) EXPECT_TRUE(VecNear(read(i), expected(i, car)));
      car = {0, 0, 2.0f * static_cast<float>(move)};
      b.car->SetPosition(car);
      for (int i : c.readAfter) EXPECT_TRUE(VecNear(read(i), expected(i, car))) << "cube " << i << " move " << move;
    }
  }
}

TEST_F(CachedPoseTest, AChildThatMovedItselfAfterAReadStillFollowsItsParent) {
  Box b = MakeBox(2);
  EXPECT_TRUE(VecNear(b.cubes[0]->position(), {0, 1, 0}));
  b.cubes[0]->SetLocalPosition({5, 0, 0});  // dirty again, before its parent moves
  b.car->SetPosition({0, 0, 3});
  EXPECT_TRUE(VecNear(b.cubes[0]->position(), {5, 1, 3}));
  b.car->SetEulerAngles({0, 90, 0});
  EXPECT_TRUE(VecNear(b.cubes[0]->position(), {0, 1, -2}));
  EXPECT_TRUE(SameRotation(b.cubes[1]->rotation(), EulerToQuat({0, 90, 0})));
}

TEST_F(CachedPoseTest, AReadChildReparentedElsewhereFollowsItsNewParentOnly) {
  Box b = MakeBox(3);
  Transform* other = Make("other", nullptr, {10, 0, 0});
  Transform* cube = b.cubes[1];
  EXPECT_TRUE(VecNear(cube->position(), {1, 1, 0}));
  cube->SetParent(other, true);
  EXPECT_TRUE(VecNear(cube->position(), {1, 1, 0})) << "re-parenting keeps the world position";
  EXPECT_TRUE(VecNear(cube->localPosition(), {-9, 1, 0}));
  b.car->SetPosition({0, 0, 7});
  EXPECT_TRUE(VecNear(cube->position(), {1, 1, 0})) << "the old parent's move no longer reaches it";
  EXPECT_TRUE(VecNear(b.cubes[2]->position(), {2, 1, 7}));
  other->SetPosition({20, 0, 0});
  EXPECT_TRUE(VecNear(cube->position(), {11, 1, 0}));
  // And back into the box, where it stood.
  cube->SetParent(b.box, true);
  b.car->SetPosition({0, 0, 0});
  EXPECT_TRUE(VecNear(cube->position(), {11, 1, -7}));
}

TEST_F(CachedPoseTest, DestroyingReadChildrenLeavesTheParentFreeToMove) {
  Box b = MakeBox(4);
  for (Transform* cube : b.cubes) static_cast<void>(cube->position());
  Object::DestroyImmediate(b.cubes[1]->gameObject());
  Object::DestroyImmediate(b.cubes[3]->gameObject());
  b.car->SetPosition({0, 0, 1});  // walks what is listed clean: none of the destroyed
  EXPECT_TRUE(VecNear(b.cubes[0]->position(), {0, 1, 1}));
  EXPECT_TRUE(VecNear(b.cubes[2]->position(), {2, 1, 1}));
  // A whole read subtree destroyed from its middle.
  static_cast<void>(b.cubes[2]->position());
  Object::DestroyImmediate(b.box->gameObject());
  b.car->SetPosition({0, 0, 2});
  EXPECT_EQ(b.car->childCount(), 0);
}

TEST_F(CachedPoseTest, DeepChainsRebuildFromTheRootWhicheverLevelMoved) {
  constexpr int kDepth = 200;
  std::vector<Transform*> chain{Make("link")};
  for (int i = 1; i < kDepth; ++i) chain.push_back(Make("link", chain.back(), {0, 1, 0}));
  Transform* leaf = chain.back();
  EXPECT_TRUE(VecNear(leaf->position(), {0, kDepth - 1, 0}));
  // A move at each of these depths, the leaf read after each; a middle link read in between.
  for (int depth : {0, kDepth / 2, kDepth - 2, 1}) {
    chain[static_cast<std::size_t>(depth)]->SetLocalPosition(chain[static_cast<std::size_t>(depth)]->localPosition() +
                                                             Vec3(1, 0, 0));
    static_cast<void>(chain[kDepth / 4]->position());
  }
  EXPECT_TRUE(VecNear(leaf->position(), {4, kDepth - 1, 0}));
  // The root stands at (1, 0, 0) now; turning it about z takes +y to -x around it.
  chain[0]->SetEulerAngles({0, 0, 90});
  EXPECT_TRUE(VecNear(leaf->position(), {-(kDepth - 2), 3, 0}, 1e-2f));
  EXPECT_TRUE(VecNear(chain[kDepth / 4]->position(), {-(kDepth / 4 - 1), 1, 0}, 1e-2f));
}

TEST_F(CachedPoseTest, WatchersHearOnceAPoseIsReadAgainAndThroughUnreadParents) {
  Box b = MakeBox(3);
  CountingObserver watcher;
  Transform* cube = b.cubes[2];
  cube->AddObserver(&watcher);
  static_cast<void>(cube->position());
  b.car->SetPosition({0, 0, 1});
  b.car->SetPosition({0, 0, 2});
  EXPECT_EQ(watcher.poses, 1) << "told once until the pose is read again";
  static_cast<void>(cube->position());
  b.box->SetLocalPosition({0, 2, 0});
  EXPECT_EQ(watcher.poses, 2);
  // Its siblings read and unread, the box read: the next move of the car still reaches it.
  static_cast<void>(cube->position());
  static_cast<void>(b.cubes[0]->position());
  b.car->SetPosition({0, 0, 3});
  EXPECT_EQ(watcher.poses, 3);
  EXPECT_TRUE(VecNear(cube->position(), {2, 2, 3}));
  cube->SetParent(b.car, true);
  EXPECT_EQ(watcher.parents, 1);
  cube->RemoveObserver(&watcher);
}

}  // namespace
}  // namespace engine::test
