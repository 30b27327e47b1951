#pragma once
// Animator: plays an AnimatorController on a character — parameters by hashed name, a current
// state per layer with entry and exit notifications, and, on a humanoid rig, the inverse
// kinematics pass.
//
// One animated frame (the animator module steps every enabled animator after the Update pass):
//  1. each layer: the current state plays on by the frame delta × speed; then the first transition
//     whose conditions hold (from any state first, then from the current state) switches the
//     state: the old state's behaviours are told of the exit, the new one's of the entry, and the
//     triggers the transition tested are used up. At most one switch per layer and frame;
//  2. the rig's bones go back to their rest pose (there are no clips: the rest pose is the pose);
//  3. each layer with `ikPass`: the components on this object that implement IAnimatorIK get
//     OnAnimatorIK(layer); then bone rotations handed over are applied, each limb goal with a
//     weight is reached by a two-bone solver, and the head turns to the look-at point.
// IK goals and weights are cleared after each pass, so handlers set them every frame.
//
// Without a playable controller (none, or one that failed to load or check) nothing plays:
// parameters read 0, the state is empty and the rig keeps its rest pose. An unknown parameter is
// reported once per name and animator.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/HumanBodyBones.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace engine {

// A rig bone whose transform is not named after the bone.
struct HumanBoneMapping {
  int bone = 0;  // HumanBodyBones value
  std::string name;
  void Describe(FieldVisitor& visitor);
};

class Animator : public Behaviour {
public:
  ~Animator() override;

  // The hash animators know parameters and states by (32-bit FNV-1a of the name).
  static int StringToHash(std::string_view name);

  AnimatorController* runtimeAnimatorController() const { return controller_.get(); }
  void SetRuntimeAnimatorController(AnimatorController* controller);
  // A playable controller is bound.
  bool isInitialized() const { return playing_; }

  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int hash) const;
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int hash, float value);
  int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  int GetInteger(int hash) const;
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int hash, int value);
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int hash) const;
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int hash, bool value);
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int hash);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int hash);

  int layerCount() const;
  // The layer's current state; empty for a layer that does not exist.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;

  // The rig: bone transforms are found below this object by name, once.
  Transform* GetBoneTransform(HumanBodyBones bone);
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  void SetIKPosition(AvatarIKGoal goal, Vec3 position);
  void SetLookAtWeight(float weight);
  void SetLookAtPosition(Vec3 position);
  // The bone's local rotation for this pass (applied after the handlers, before the limb goals).
  void SetBoneLocalRotation(HumanBodyBones bone, Quat localRotation);

  // One animated frame of `deltaTime` seconds (the module calls it; tests may too).
  void Step(float deltaTime);

  void Describe(FieldVisitor& visitor) override;

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  struct Parameter {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  struct LayerState {
    int state = 0;
    float time = 0.0f;
  };
  struct Goal {
    float positionWeight = 0.0f;
    Vec3 position{0.0f};
  };
  struct Bone {
    Ref<Transform> transform;
    Vec3 restPosition{0.0f};
    Quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool hasOverride = false;
    Quat overrideRotation{1.0f, 0.0f, 0.0f, 0.0f};
  };

  void Bind();
  // The parameter's slot for the type asked, or nullptr (reported once per hash).
  Parameter* Find(int hash, const char* use) const;
  AnimatorStateInfo InfoOf(int layerIndex) const;
  void SwitchTo(int layerIndex, int state);
  bool Holds(const AnimatorStateTransition& transition) const;
  void FindBones();
  void RestorePose();
  void RunIKPass(int layerIndex);

  Ref<AnimatorController> controller_;
  std::vector<HumanBoneMapping> humanBones_;
  float speed_ = 1.0f;

  AnimatorController* bound_ = nullptr;
  bool playing_ = false;
  mutable std::vector<Parameter> parameters_;
  std::vector<LayerState> layers_;
  mutable std::vector<int> reported_;
  bool bonesFound_ = false;
  std::array<Bone, static_cast<std::size_t>(HumanBodyBones::LastBone)> bones_{};
  std::array<Goal, 4> goals_{};
  float lookAtWeight_ = 0.0f;
  Vec3 lookAtPosition_{0.0f};
};

}  // namespace engine
