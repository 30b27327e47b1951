// The animator: parameters and transitions of a controller loaded as content, state notifications,
// bad controllers, and the inverse-kinematics pass on a small rig.

#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimClasses.h"
#include "engine/anim/IAnimatorIK.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "tests/support/RuntimeTest.h"

namespace engine::test {
namespace {

// Filled by CountingBehaviour and read by the tests. The behaviour is registered by class name and
// no test holds an instance of it, so its calls are seen through this shared list. SetUp empties
// it, or notes of an earlier test would break the exact comparisons.
std::vector<std::string> notes;

class CountingBehaviour : public StateMachineBehaviour {
public:
  // The first number is 1 if the state is Idle and 0 if not, the second is the layer: "enter 1 0"
  // means Idle was entered on layer 0.
  void OnStateEnter(Animator&, const AnimatorStateInfo& info, int layer) override {
    notes.push_back("enter " + std::to_string(info.shortNameHash == Animator::StringToHash("Idle")) + " " +
                    std::to_string(layer));
  }
  void OnStateExit(Animator&, const AnimatorStateInfo& info, int layer) override {
    notes.push_back("exit " + std::to_string(info.shortNameHash == Animator::StringToHash("Idle")) + " " +
                    std::to_string(layer));
  }
};

class IKProbe : public MonoBehaviour, public IAnimatorIK {
public:
  // Sets weights and positions anew on every call, so a test changes the fields between steps and
  // the next pass picks them up. The recorded layers show how often the pass ran and for which
  // layer.
  void OnAnimatorIK(int layerIndex) override {
    layers.push_back(layerIndex);
    auto* animator = GetComponent<Animator>();
    animator->SetIKPositionWeight(AvatarIKGoal::LeftFoot, weight);
    animator->SetIKPosition(AvatarIKGoal::LeftFoot, target);
    animator->SetLookAtWeight(weight);
    animator->SetLookAtPosition(look);
  }
  std::vector<int> layers;
  float weight = 1.0f;
  Vec3 target{0.0f};
  Vec3 look{0.0f, 1.6f, 5.0f};
};

class AnimatorTest : public RuntimeTest {
protected:
  RuntimeOptions Options() const override {
    RuntimeOptions options = RuntimeTest::Options();
    options.contentDir = PIXELWAY_TEST_DATA_DIR "/characters";
    return options;
  }
  // The class names must be registered before a test loads a controller, since content can refer
  // to classes only by name.
  void SetUp() override {
    RuntimeTest::SetUp();
    RegisterAnimClasses();
    ClassRegistry::Instance().Register<CountingBehaviour>("CountingBehaviour");
    notes.clear();
  }

  // A character with a left leg (hip at 1 m, 0.5 m thigh and shin) and a head at 1.6 m.
  Animator* MakeCharacter(std::string_view controller) {
    // The bones exist before the Animator is added and given its controller. Adding up the local
    // offsets puts the foot at (-0.2, 0, 0) and the head at (0, 1.6, 0) in the world; the IK tests
    // below count on both.
    GameObject* root = GameObject::Create("Character");
    Transform* hips = Child(root->transform(), "Hips", {0, 1, 0});
    Transform* upper = Child(hips, "LeftUpperLeg", {-0.2f, 0, 0});
    Transform* lower = Child(upper, "LeftLowerLeg", {0, -0.5f, 0});
    Child(lower, "LeftFoot", {0, -0.5f, 0});
    Child(hips, "Head", {0, 0.6f, 0});
    auto* animator = root->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(Resources::Load<AnimatorController>(controller));
    return animator;
  }
  static Transform* Child(Transform* parent, std::string name, Vec3 local) {
    GameObject* go = GameObject::Create(std::move(name));
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(local);
    return go->transform();
  }
  static bool InState(const Animator* a, std::string_view state, int layer = 0) {
    return a->GetCurrentAnimatorStateInfo(layer).IsName(state);
  }
};

TEST_F(AnimatorTest, ParametersDriveTransitionsAndTriggersAreUsedUp) {
  Animator* a = MakeCharacter("Anim/Humanoid");
  ASSERT_TRUE(a->isInitialized());
  EXPECT_TRUE(InState(a, "Idle"));
  // No test code has set Level yet, so the 2 is the default from the controller's content.
  EXPECT_EQ(a->GetInteger("Level"), 2);

  a->SetFloat("Speed", 0.5f);
  Step();
  EXPECT_TRUE(InState(a, "Walk"));
  a->SetTrigger("Jump");
  Step();
  EXPECT_TRUE(InState(a, "Jump"));
  EXPECT_FALSE(a->GetBool("Jump"));  // used by the transition
  Step();
  EXPECT_TRUE(InState(a, "Jump")) << "no transition back into the state it is in";
  Step(30);  // 0.5 s pass played out
  // Speed is still 0.5, so after Jump ends the animator may be in Idle or already in Walk. One
  // more step settles it on Walk.
  EXPECT_TRUE(InState(a, "Idle") || InState(a, "Walk"));
  Step();
  EXPECT_TRUE(InState(a, "Walk"));

  a->SetFloat("Speed", 0.0f);
  Step();
  // Climb is true but Level is 3, so the transition must not fire. Setting Level back to 2 without
  // touching Climb makes both conditions hold.
  a->SetBool("Climb", true);
  a->SetInteger("Level", 3);
  Step();
  EXPECT_TRUE(InState(a, "Idle")) << "every condition must hold";
  a->SetInteger("Level", 2);
  Step();
  EXPECT_TRUE(InState(a, "Climbing"));
  EXPECT_TRUE(InState(a, "Still", 1));
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(AnimatorTest, StateBehavioursHearEntriesAndExits) {
  Animator* a = MakeCharacter("Anim/Humanoid");
  // Idle is entered while the controller is being set, before the first step.
  EXPECT_EQ(notes, (std::vector<std::string>{"enter 1 0"}));
  a->SetFloat("Speed", 1.0f);
  Step();
  a->SetFloat("Speed", 0.0f);
  Step();
  // Walk was entered and left in between but adds no "enter 0 0" or "exit 0 0": the behaviour
  // hears only the state it is attached to.
  EXPECT_EQ(notes, (std::vector<std::string>{"enter 1 0", "exit 1 0", "enter 1 0"}));
}

TEST_F(AnimatorTest, NormalisedTimeGrowsWithTheStateLength) {
  Animator* a = MakeCharacter("Anim/Humanoid");
  a->SetTrigger("Jump");
  Step();  // entered at 0
  // 15 steps of 1/60 s are 0.25 s, half of the 0.5 s state. The step that enters the state adds no
  // time to it.
  Step(15);
  const AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
  EXPECT_NEAR(info.normalizedTime, 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(info.length, 0.5f);
  EXPECT_FALSE(info.loop);
}

TEST_F(AnimatorTest, UnknownParametersAreReportedOncePerName) {
  Animator* a = MakeCharacter("Anim/Humanoid");
  // The name is misspelt on purpose. Two writes and one read of it must leave a single warning,
  // and the read gives 0, not the 2 written last.
  a->SetFloat("Sped", 1.0f);
  a->SetFloat("Sped", 2.0f);
  EXPECT_EQ(a->GetFloat("Sped"), 0.0f);
  int warnings = 0;
  for (const auto& e : log_->Entries()) warnings += e.text.find("has no parameter") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

TEST_F(AnimatorTest, AControllerThatDoesNotParseIsOneErrorWithItsPositionAndTheRigRests) {
  Animator* a = MakeCharacter("Anim/Broken");
  // The error comes from loading. The same count after three steps shows that an animator without
  // a controller adds no error per frame.
  EXPECT_EQ(ErrorCount(), 1);
  EXPECT_TRUE(Logged("Broken.json:5:3")) << log_->Text();
  EXPECT_FALSE(a->isInitialized());
  auto* probe = a->gameObject()->AddComponent<IKProbe>();
  Step(3);
  EXPECT_TRUE(probe->layers.empty());
  // With no controller there is no current state, which reads as hash 0; parameters read as 0 too.
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).shortNameHash, 0);
  EXPECT_EQ(a->GetFloat("Speed"), 0.0f);
  EXPECT_EQ(ErrorCount(), 1);
}

TEST_F(AnimatorTest, AFaultyControllerNamesEachFaultAndPlaysNothing) {
  Animator* a = MakeCharacter("Anim/Faulty");
  EXPECT_FALSE(a->isInitialized());
  for (const char* fault :
       {"parameter \"Speed\" has the unknown type \"Double\"", "the default state \"Run\" does not exist",
        "no state \"Nowhere\"", "no parameter \"Jump\""})
    EXPECT_TRUE(Logged(fault)) << fault;
}

TEST_F(AnimatorTest, TheIKPassRunsOncePerFrameForIKLayersOnly) {
  Animator* a = MakeCharacter("Anim/Humanoid");
  auto* probe = a->gameObject()->AddComponent<IKProbe>();
  // A weight of 0 does not stop the callback. Three steps give three calls, all for layer 0,
  // though the controller also has a layer 1.
  probe->weight = 0.0f;
  Step(3);
  EXPECT_EQ(probe->layers, (std::vector<int>{0, 0, 0}));
  // A disabled component is no longer called, so the list stays at three.
  probe->SetEnabled(false);
  Step();
  EXPECT_EQ(probe->layers.size(), 3u);
}

TEST_F(AnimatorTest, TwoBoneIKPlacesTheFootAndTheRestPoseReturnsEachFrame) {
  Animator* a = MakeCharacter("Anim/Humanoid");
  auto* probe = a->gameObject()->AddComponent<IKProbe>();
  Transform* foot = a->GetBoneTransform(HumanBodyBones::LeftFoot);
  Transform* knee = a->GetBoneTransform(HumanBodyBones::LeftLowerLeg);
  ASSERT_NE(foot, nullptr);
  struct Case {
    Vec3 target;
    Vec3 expected;
  };
  // The hip is at (-0.2, 1, 0) and the leg reaches 0.5 + 0.5 = 1 m. The targets lie about 0.81 m,
  // 0.5 m and 3 m from it, so the last one leaves the foot 1 m straight below the hip, at y = 0.
  const Case cases[] = {
      {{-0.2f, 0.3f, 0.4f}, {-0.2f, 0.3f, 0.4f}},   // within reach: reached
      {{-0.2f, 0.6f, 0.3f}, {-0.2f, 0.6f, 0.3f}},   // close to the hip: folded
      {{-0.2f, -2.0f, 0.0f}, {-0.2f, 0.0f, 0.0f}},  // out of reach: the leg points at it, straight
  };
  for (const Case& c : cases) {
    probe->target = c.target;
    Step();
    EXPECT_NEAR(glm::length(foot->position() - c.expected), 0.0f, 2e-3f) << c.target.y;
    // The thigh must keep its 0.5 m in each case: the solver may turn the bones but not stretch
    // them.
    EXPECT_NEAR(glm::length(knee->position() - a->GetBoneTransform(HumanBodyBones::LeftUpperLeg)->position()), 0.5f,
                1e-4f);
  }
  probe->weight = 0.0f;
  Step();
  EXPECT_NEAR(glm::length(foot->position() - Vec3(-0.2f, 0.0f, 0.0f)), 0.0f, 1e-4f) << "back to the rest pose";
}

TEST_F(AnimatorTest, LookAtTurnsTheHeadByItsWeight) {
  Animator* a = MakeCharacter("Anim/Humanoid");
  auto* probe = a->gameObject()->AddComponent<IKProbe>();
  // The target is at head height, so the direction to it is exactly +x. A dot product of 1 between
  // unit vectors means they point the same way.
  probe->look = {5.0f, 1.6f, 0.0f};
  Step();
  Transform* head = a->GetBoneTransform(HumanBodyBones::Head);
  EXPECT_NEAR(glm::dot(head->forward(), Vec3(1, 0, 0)), 1.0f, 1e-4f);
  probe->weight = 0.5f;
  Step();
  // Half the weight turns the head 45 degrees from its rest direction +z towards +x. This also
  // needs the rest pose to return first: blending from the head already turned by the previous
  // step would leave it at +x.
  EXPECT_NEAR(glm::dot(head->forward(), glm::normalize(Vec3(1, 0, 1))), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace engine::test
