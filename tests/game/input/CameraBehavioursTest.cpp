/*
 * Runs the camera's click, drag, follow and framing behaviours frame by frame and checks the
 * resulting poses, view angles and handler calls. The fixture puts a tagged main camera at (0, 0,
 * -10), so the middle of the screen, (540, 960), looks straight at the origin. Pointer tests build
 * a script with frame numbers counted from Now(), install it with Play and then call Step. The
 * handler objects write to one shared list, which is cleared between phases so that each
 * comparison covers only the frames just run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/JsonFieldReader.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/core/UpdateManager.h"
#include "game/input/CameraClickBehaviour.h"
#include "game/input/CameraDragBehaviour.h"
#include "game/input/CameraExtend.h"
#include "game/input/CameraFollowBehaviour.h"
#include "game/input/CameraFollowDriver.h"
#include "game/input/CameraFraming.h"
#include "game/input/IClick.h"
#include "game/input/IDrag.h"
#include "game/registry/GameClasses.h"
#include "tests/support/RuntimeTest.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Shared by all handler objects, so comparing it checks the order of calls between objects as well
// as their number. It outlives a single test, which is why SetUp clears it.
std::vector<std::string> calls;

class Clickable : public engine::MonoBehaviour, public IClick {
public:
  void OnClick() override { calls.push_back("click " + gameObject()->name()); }
};

class Draggable : public engine::MonoBehaviour, public IDrag {
public:
  void OnDragDown() override { calls.push_back("down " + gameObject()->name()); }
  void OnDragUp() override { calls.push_back("up " + gameObject()->name()); }
  void OnDrag() override { calls.push_back("drag " + gameObject()->name()); }
};

class CameraBehavioursTest : public engine::test::RuntimeTest {
protected:
  void SetUp() override {
    RegisterGameClasses();
    RuntimeTest::SetUp();
    calls.clear();
    // Behaviours are ticked through this dispatcher, so it is brought up before a test adds one.
    UpdateManager::Instance();
    camera_ = GameObject::Create("Main Camera");
    camera_->SetTag("MainCamera");
    camera_->transform()->SetPosition({0, 0, -10});
    camera_->AddComponent<engine::Camera>();
  }

  // A 1-unit box at `position`.
  static GameObject* Box(const std::string& name, Vec3 position) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->AddComponent<engine::BoxCollider>();
    return go;
  }

  void Play(const engine::ScriptedInput& script) {
    // The runtime gets its own copy of the script, so the caller's may go out of scope. Installing
    // another replaces the one before.
    runtime_->SetInputSource(std::make_unique<engine::ScriptedInput>(script));
  }
  // The frame the next Step runs.
  int Now() const { return runtime_->frameCount() + 1; }

  // Sets described fields the way content does.
  template <class C> static void Configure(C& component, const nlohmann::json& fields) {
    // References to other objects would be collected here and are dropped on return, so this
    // helper suits plain values such as numbers.
    std::vector<engine::PendingRef> pending;
    engine::JsonFieldReader reader(fields, "test", "", pending);
    reader.Read(component, "test");
  }
  Vec3 Screen(const GameObject* go) const {
    return camera_->GetComponent<engine::Camera>()->WorldToScreenPoint(go->transform()->position());
  }

  GameObject* camera_ = nullptr;
};

TEST_F(CameraBehavioursTest, ABehaviourIsLookedUpOnceAndTheFirstAnswerKept) {
  auto* follower = camera_->AddComponent<CameraFollowBehaviour>();
  EXPECT_EQ(CameraExtend::MainCamera(), camera_->GetComponent<engine::Camera>());
  EXPECT_EQ(CameraExtend::transform(), camera_->transform());
  EXPECT_EQ(CameraExtend::GetBehaviour<CameraFollowBehaviour>(), follower);
  EXPECT_EQ(CameraExtend::GetBehaviour<CameraFollowBehaviour>(), follower);
  // This lookup comes before the component exists on purpose: the null answer is what gets stored,
  // and adding the component afterwards does not change it.
  EXPECT_EQ(CameraExtend::GetBehaviour<CameraDragBehaviour>(), nullptr);
  camera_->AddComponent<CameraDragBehaviour>();
  EXPECT_EQ(CameraExtend::GetBehaviour<CameraDragBehaviour>(), nullptr) << "an empty answer is kept too";
}

TEST_F(CameraBehavioursTest, BehavioursAreTickedByTheDispatcherOnlyWhileEnabled) {
  auto* drag = camera_->AddComponent<CameraDragBehaviour>();
  const auto& map = UpdateManager::Instance()->inspectorMap();
  // No frame has run yet, so being added is enough to enter the list. Disabling takes the entry
  // out but leaves the list for that mode, otherwise at() would throw.
  EXPECT_EQ(map.at(UpdateMode::Update).size(), 1u);
  drag->SetEnabled(false);
  EXPECT_TRUE(map.at(UpdateMode::Update).empty());
}

TEST_F(CameraBehavioursTest, DraggingFollowsPressesAndReleases) {
  camera_->AddComponent<CameraDragBehaviour>();
  Box("Handle", {0, 0, 0})->AddComponent<Draggable>();
  const int f = Now();
  engine::ScriptedInput script;
  // A release in the same frame as its press does not end the drag, so the object stays held with
  // no button down until the release at f + 5.
  script.PointerDown(f, 540, 960).PointerUp(f);  // press and release in one frame
  script.PointerDown(f + 3, 10, 10);             // a press that misses everything
  script.PointerUp(f + 5);
  Play(script);
  Step(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"down Handle", "drag Handle"}));
  calls.clear();
  // Covers f + 1 to f + 3. The press in the last of these hits nothing and leaves the held object
  // alone.
  Step(3);
  EXPECT_EQ(calls, (std::vector<std::string>(3, "drag Handle"))) << "dragged until the next release";
  calls.clear();
  // Covers f + 4 to f + 6: one more drag, then the release, which reports up without a drag in
  // that frame, then silence.
  Step(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"drag Handle", "up Handle"}));
}

TEST_F(CameraBehavioursTest, APressOnAnObjectWithoutAHandlerDropsTheDragSilently) {
  auto* drag = camera_->AddComponent<CameraDragBehaviour>();
  Box("Handle", {0, 0, 0})->AddComponent<Draggable>();
  const Vec3 wall = Screen(Box("Wall", {0, 3, 0}));
  const int f = Now();
  engine::ScriptedInput script;
  // Leaves the handle held, as a release in the frame of its press does, so the next press arrives
  // in the middle of a drag.
  script.PointerDown(f, 540, 960).PointerUp(f);
  script.PointerDown(f + 2, wall.x, wall.y);
  Play(script);
  Step(2);
  ASSERT_NE(drag->CurrentDrag(), nullptr);
  calls.clear();
  // Runs frame f + 2. Unlike a press on empty space, a press that hits an object without a handler
  // clears the current drag.
  Step(1);
  EXPECT_EQ(drag->CurrentDrag(), nullptr);
  EXPECT_TRUE(calls.empty()) << "the former handler is not told";
}

TEST_F(CameraBehavioursTest, AClickReachesTheClickableObjectsWithinTheRadiusOfTheHitPivot) {
  auto* click = camera_->AddComponent<CameraClickBehaviour>();
  Box("Near", {0, 0, 0})->AddComponent<Clickable>();
  Box("Beside", {1.5f, 0, 0})->AddComponent<Clickable>();
  const Vec3 plain = Screen(Box("Plain", {0, 3, 0}));
  Box("ByPlain", {0, 3.6f, 0})->AddComponent<Clickable>();
  // Radius 0 reaches only the object hit. Radius 2 also takes in the one 1.5 units away. In the
  // last case the clickable neighbour is just 0.6 units from the hit, yet nothing is clicked,
  // because the object hit has no click handler itself.
  const struct {
    float radius;
    engine::Vec2 at;
    std::vector<std::string> clicked;
  } cases[] = {{0.0f, {540, 960}, {"click Near"}},
               {2.0f, {540, 960}, {"click Near", "click Beside"}},
               {2.0f, {plain.x, plain.y}, {}}};
  for (const auto& c : cases) {
    Configure(*click, {{"radius", c.radius}});
    calls.clear();
    engine::ScriptedInput script;
    // Now() is read again in each round, since the steps of the round before have moved the frame
    // count on.
    script.PointerDown(Now(), c.at.x, c.at.y).PointerUp(Now() + 1);
    Play(script);
    Step(2);
    EXPECT_EQ(calls, c.clicked) << c.radius;
  }
}

TEST_F(CameraBehavioursTest, TheFollowerTrailsFromItsRestPoseAndFreezesWhenOff) {
  GameObject* target = GameObject::Create("Target");
  // The object stays inactive until the fields are set, so the behaviour starts with its target
  // and mode in place.
  camera_->SetActive(false);
  camera_->transform()->SetRotation(engine::EulerToQuat({30, 0, 0}));
  auto* follower = camera_->AddComponent<CameraFollowBehaviour>();
  follower->target = target->transform();
  follower->lerpSpeed = 120.0f;  // times 1/60 s: the whole way in one tick
  follower->mode = UpdateMode::LateUpdate;
  follower->follow = true;
  camera_->SetActive(true);
  Step(1);
  // The first tick ran with the target at the origin, which fixes the offset at (0, 0, -10).
  // Moving the target to z = 5 therefore puts the camera at z = -5.
  target->transform()->SetPosition({0, 0, 5});
  Step(1);
  EXPECT_EQ(camera_->transform()->position(), Vec3(0, 0, -5)) << "snaps to the offset taken before the first tick";

  follower->follow = false;
  // Moving the camera while following is off must not become the new rest pose, or turning it on
  // again would trail from the wrong offset.
  camera_->transform()->SetPosition({4, 4, 4});
  camera_->transform()->SetRotation(engine::kQuatIdentity);
  Step(1);
  EXPECT_EQ(camera_->transform()->position(), Vec3(4, 4, 4)) << "stays where other code put it";
  EXPECT_EQ(follower->FollowPosition(), Vec3(0, 0, -5)) << "the rest pose is kept";
  EXPECT_NEAR(engine::QuatAngle(follower->LocalRotation(), engine::EulerToQuat({30, 0, 0})), 0.0f, 1e-3f);

  follower->lerpSpeed = 30.0f;  // half way per tick
  follower->follow = true;
  Step(1);
  // Half way from (4, 4, 4) to the rest position (0, 0, -5).
  EXPECT_NEAR(glm::length(camera_->transform()->position() - Vec3(2, 2, -0.5f)), 0.0f, 1e-4f);
}

TEST_F(CameraBehavioursTest, TheDriverMovesOnlyInItsPhase) {
  GameObject* target = GameObject::Create("Target");
  target->transform()->SetPosition({6, 0, 0});
  GameObject* mover = GameObject::Create("Mover");
  mover->SetActive(false);
  auto* driver = mover->AddComponent<CameraFollowDriver>();
  driver->followTarget = target->transform();
  driver->followSpeed = 30.0f;
  driver->followMode = CameraFollowMode::LateUpdate;
  mover->SetActive(true);
  // Filled in on activation, before any frame has run.
  EXPECT_EQ(driver->cameraTrans.get(), mover->transform()) << "its own transform when none is set";
  Step(1);
  // A speed of 30 over 1/60 s covers half of the 6 units.
  EXPECT_NEAR(mover->transform()->position().x, 3.0f, 1e-4f);
  // Takes the offset from the present positions: 3 - 6 = -3.
  driver->GetFollowOffset();
  EXPECT_NEAR(driver->followOffset.x, -3.0f, 1e-4f);
}

// The camera at (0, 0, -10) looks along +z with the authored 60 degree view; a 2-unit box is framed.
TEST_F(CameraBehavioursTest, FramingWidensTheViewOnlyAsFarAsTheBoxNeeds) {
  GameObject* target = GameObject::Create("Target");
  auto* camera = camera_->GetComponent<engine::Camera>();
  // Has to be set before the framing starts, as this angle is the one it returns to and never goes
  // below.
  camera->SetFieldOfView(60.0f);
  camera_->SetActive(false);
  auto* framing = camera_->AddComponent<CameraFraming>();
  framing->target = target->transform();
  framing->size = Vec3(2.0f);
  // With no margin a corner of the box lands exactly on the screen edge, which the edge check
  // below relies on.
  framing->margin = 0.0f;
  framing->maxFieldOfView = 120.0f;
  framing->mode = UpdateMode::LateUpdate;
  camera_->SetActive(true);

  struct Case {
    Vec3 at;
    const char* what;
  };
  // In the second case the nearest top corners are 7 up and 9 ahead, a half angle of about 37.9
  // degrees, so the view opens to about 76. A box behind the camera cannot be framed at any angle
  // and gets the maximum.
  for (const Case& c : {Case{{0, 0, 0}, "ahead: the authored view"}, Case{{0, 6, 0}, "above: wider"},
                        Case{{4, 0, 0}, "beside: wider"}, Case{{0, 0, -20}, "behind: the widest"}}) {
    target->transform()->SetPosition(c.at);
    Step(1);
    // Every corner of the box lies on screen, and (when widened) one touches its edge.
    float edge = 0.0f;
    // The three low bits of i pick the sign on each axis, giving the eight corners at 1 unit from
    // the box centre.
    for (int i = 0; i < 8; ++i) {
      const Vec3 corner((i & 1) ? 1 : -1, (i & 2) ? 1 : -1, (i & 4) ? 1 : -1);
      const Vec3 v = camera->WorldToViewportPoint(c.at + corner);
      // Points behind the camera have no useful viewport position. With the box at z = -20 every
      // corner is skipped and only the angle is checked.
      if (v.z <= 0) continue;
      EXPECT_GE(v.x, -1e-3f) << c.what;
      EXPECT_LE(v.x, 1.001f) << c.what;
      EXPECT_GE(v.y, -1e-3f) << c.what;
      EXPECT_LE(v.y, 1.001f) << c.what;
      // Keeps the largest distance from the view centre on either axis; 0.5 means that a corner
      // touches the edge.
      edge = std::max({edge, std::abs(v.x - 0.5f), std::abs(v.y - 0.5f)});
    }
    if (c.at == Vec3(0, 0, 0)) { EXPECT_EQ(camera->fieldOfView(), 60.0f) << c.what; }
    if (c.at.y > 0 || c.at.x > 0) {
      EXPECT_GT(camera->fieldOfView(), 60.0f) << c.what;
      EXPECT_NEAR(edge, 0.5f, 1e-3f) << c.what;
    }
    if (c.at.z < 0) { EXPECT_EQ(camera->fieldOfView(), 120.0f) << c.what; }
  }
  target->transform()->SetPosition({0, 0, 0});
  Step(1);
  EXPECT_EQ(camera->fieldOfView(), 60.0f) << "back to the authored view once the box fits";
}

}  // namespace
