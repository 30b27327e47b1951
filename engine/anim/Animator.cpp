/*
 * Plays an animator controller's layered state machines and poses a skeleton's bones by inverse
 * kinematics. Binding copies the controller's parameter defaults into values held per animator,
 * which the setters change and the transition conditions read. Each step advances every layer,
 * takes at most one transition in each, puts the bones back to their rest pose and then runs the
 * IK pass of the layers that ask for it. IK weights, goals and bone overrides last for a single
 * pass, so handlers set them again each time.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "engine/anim/AnimatorModule.h"
#include "engine/anim/IAnimatorIK.h"
#include "engine/anim/TwoBoneIK.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/FindByName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace engine {
void HumanBoneMapping::Describe(FieldVisitor& v) {
  Field(v, "bone", bone);
  Field(v, "name", name);
}

Animator::~Animator() = default;

// 32-bit FNV-1a over the bytes of the name. The arithmetic is unsigned so that overflow wraps, and
// the cast to unsigned char keeps bytes above 127 from being sign-extended. An empty name gives
// the starting value, -2128831035 as an int.
int Animator::StringToHash(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (const char ch : name) {
    h ^= static_cast<unsigned char>(ch);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

void Animator::Awake() { Bind(); }

void Animator::OnEnable() {
  if (AnimatorModule* module = AnimatorModule::Current()) module->Add(this);
}

void Animator::OnDisable() {
  if (AnimatorModule* module = AnimatorModule::Find()) module->Remove(this);
}

// Binds even when the controller is the same one, so parameters and states go back to their
// defaults.
void Animator::SetRuntimeAnimatorController(AnimatorController* controller) {
  controller_ = controller;
  Bind();
}

void Animator::Bind() {
  // Recorded even if Prepare() then fails, so Step() does not try the same controller again every
  // frame.
  bound_ = controller_.get();
  playing_ = bound_ && bound_->Prepare();
  parameters_.clear();
  layers_.clear();
  reported_.clear();
  if (!playing_) return;
  for (const auto& p : bound_->parameters) parameters_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  for (const auto& layer : bound_->layers) layers_.push_back({layer.defaultIndex, 0.0f});
  // A second loop, so that every layer already has its state when the first OnStateEnter runs and
  // may query the animator.
  for (std::size_t l = 0; l < layers_.size(); ++l) {
    const AnimatorStateInfo info = InfoOf(static_cast<int>(l));
    for (const auto& behaviour : bound_->layers[l].states[static_cast<std::size_t>(layers_[l].state)].behaviours)
      if (behaviour) behaviour->OnStateEnter(*this, info, static_cast<int>(l));
  }
}

// Returns null without a warning when nothing is playing. An unknown hash is warned about once per
// binding, as reported_ remembers it; getters then give zero or false and setters do nothing.
Animator::Parameter* Animator::Find(int hash, const char* use) const {
  if (!playing_) return nullptr;
  const int index = bound_->FindParameter(hash);
  if (index >= 0) return &parameters_[static_cast<std::size_t>(index)];
  if (std::find(reported_.begin(), reported_.end(), hash) == reported_.end()) {
    reported_.push_back(hash);
    Log::Warning(
        fmt::format("Animator.{}: \"{}\" has no parameter with hash {} in \"{}\"", use, name(), hash, bound_->name()));
  }
  return nullptr;
}

float Animator::GetFloat(int hash) const {
  const Parameter* p = Find(hash, "GetFloat");
  return p ? p->f : 0.0f;
}
void Animator::SetFloat(int hash, float value) {
  if (Parameter* p = Find(hash, "SetFloat")) p->f = value;
}
int Animator::GetInteger(int hash) const {
  const Parameter* p = Find(hash, "GetInteger");
  return p ? p->i : 0;
}
void Animator::SetInteger(int hash, int value) {
  if (Parameter* p = Find(hash, "SetInteger")) p->i = value;
}
bool Animator::GetBool(int hash) const {
  const Parameter* p = Find(hash, "GetBool");
  return p && p->b;
}
void Animator::SetBool(int hash, bool value) {
  if (Parameter* p = Find(hash, "SetBool")) p->b = value;
}
// A trigger shares the bool slot and stays set until a transition that tests it is taken or
// ResetTrigger() clears it.
void Animator::SetTrigger(int hash) {
  if (Parameter* p = Find(hash, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(int hash) {
  if (Parameter* p = Find(hash, "ResetTrigger")) p->b = false;
}

int Animator::layerCount() const { return static_cast<int>(layers_.size()); }

AnimatorStateInfo Animator::InfoOf(int layerIndex) const {
  const auto& layer = layers_[static_cast<std::size_t>(layerIndex)];
  const AnimatorState& state =
      bound_->layers[static_cast<std::size_t>(layerIndex)].states[static_cast<std::size_t>(layer.state)];
  // Normalized time is not wrapped for loops: 5 seconds into a state 2 seconds long gives 2.5, two
  // full passes and a half.
  return {state.nameHash, layer.time / state.length, state.length, state.loop};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
  if (layerIndex < 0 || layerIndex >= layerCount()) return {};
  return InfoOf(layerIndex);
}

// Exit behaviours run while the layer still holds the old state, enter behaviours once it holds
// the new one. The new state starts at time 0, whatever time the old one had run past its exit.
void Animator::SwitchTo(int layerIndex, int state) {
  const auto l = static_cast<std::size_t>(layerIndex);
  const auto& layer = bound_->layers[l];
  const AnimatorStateInfo old = InfoOf(layerIndex);
  for (const auto& behaviour : layer.states[static_cast<std::size_t>(layers_[l].state)].behaviours)
    if (behaviour) behaviour->OnStateExit(*this, old, layerIndex);
  layers_[l] = {state, 0.0f};
  const AnimatorStateInfo now = InfoOf(layerIndex);
  for (const auto& behaviour : layer.states[static_cast<std::size_t>(state)].behaviours)
    if (behaviour) behaviour->OnStateEnter(*this, now, layerIndex);
}

// All conditions must hold, so a transition without any always does.
bool Animator::Holds(const AnimatorStateTransition& transition) const {
  for (const auto& c : transition.conditions) {
    const Parameter& p = parameters_[static_cast<std::size_t>(c.parameterIndex)];
    const bool isInt =
        bound_->parameters[static_cast<std::size_t>(c.parameterIndex)].kind == AnimatorControllerParameterType::Int;
    // Integers are compared as floats against the threshold, so an Int of 3 passes Greater with
    // 2.5.
    const float value = isInt ? static_cast<float>(p.i) : p.f;
    bool holds = false;
    switch (c.kind) {
      case AnimatorConditionMode::If: holds = p.b; break;
      case AnimatorConditionMode::IfNot: holds = !p.b; break;
      case AnimatorConditionMode::Greater: holds = value > c.threshold; break;
      case AnimatorConditionMode::Less: holds = value < c.threshold; break;
      case AnimatorConditionMode::Equals: holds = value == c.threshold; break;
      case AnimatorConditionMode::NotEqual: holds = value != c.threshold; break;
    }
    if (!holds) return false;
  }
  return true;
}

void Animator::Step(float deltaTime) {
  // controller_ can also change without the setter, since Describe() hands it to a visitor, and
  // the state and parameter indexes held here fit only the controller they were bound to.
  if (bound_ != controller_.get()) Bind();
  if (!playing_) return;
  for (std::size_t l = 0; l < layers_.size(); ++l) {
    const auto& layer = bound_->layers[l];
    LayerState& current = layers_[l];
    const AnimatorState& state = layer.states[static_cast<std::size_t>(current.state)];
    current.time += deltaTime * speed_ * state.speed;
    const float normalized = current.time / state.length;
    const auto fires = [&](int index) {
      const auto& tr = layer.transitions[static_cast<std::size_t>(index)];
      // A transition from any state skips the state it leads to; otherwise it would restart that
      // state on every step while its conditions hold.
      if (tr.fromIndex < 0 && tr.toIndex == current.state) return false;
      // Exit time is counted in state lengths: 0.9 of a 2-second state is reached at 1.8 seconds.
      if (tr.hasExitTime && normalized < tr.exitTime) return false;
      return Holds(tr);
    };
    int chosen = -1;
    // Transitions from any state go before the current state's own, and in both lists the first
    // that fires wins.
    for (const int t : layer.anyTransitions)
      if (fires(t)) {
        chosen = t;
        break;
      }
    if (chosen < 0)
      for (const int t : layer.stateTransitions[static_cast<std::size_t>(current.state)])
        if (fires(t)) {
          chosen = t;
          break;
        }
    if (chosen < 0) continue;
    const auto& tr = layer.transitions[static_cast<std::size_t>(chosen)];
    // Only the taken transition's triggers are used up, and before SwitchTo(), so a behaviour may
    // set them again. Parameters are shared by the layers, so a later layer no longer sees a
    // trigger used here.
    for (const auto& c : tr.conditions)
      if (bound_->parameters[static_cast<std::size_t>(c.parameterIndex)].kind ==
          AnimatorControllerParameterType::Trigger)
        parameters_[static_cast<std::size_t>(c.parameterIndex)].b = false;
    SwitchTo(static_cast<int>(l), tr.toIndex);
  }
  // Without this, each IK pass would start from the last step's result and the changes would pile
  // up. The restore happens once a step, so a second IK layer builds on the first one's pose.
  RestorePose();
  for (std::size_t l = 0; l < layers_.size(); ++l)
    if (bound_->layers[l].ikPass) RunIKPass(static_cast<int>(l));
}

void Animator::FindBones() {
  if (bonesFound_) return;
  // Set before the search, so it runs once: bones added later are not found, and the rest pose is
  // whatever the bones held at that moment.
  bonesFound_ = true;
  Transform* root = transform();
  for (std::size_t b = 0; b < bones_.size(); ++b) {
    std::string_view name = HumanBoneName(static_cast<HumanBodyBones>(b));
    // No break, so with two mappings for the same bone the last one wins.
    for (const auto& mapping : humanBones_)
      if (mapping.bone == static_cast<int>(b)) name = mapping.name;
    if (Transform* t = FindByName(root, name); t && t != root) {
      bones_[b].transform = t;
      bones_[b].restPosition = t->localPosition();
      bones_[b].restRotation = t->localRotation();
    }
  }
}

Transform* Animator::GetBoneTransform(HumanBodyBones bone) {
  const int index = static_cast<int>(bone);
  if (index < 0 || index >= static_cast<int>(bones_.size())) return nullptr;
  FindBones();
  return bones_[static_cast<std::size_t>(index)].transform.get();
}

void Animator::RestorePose() {
  FindBones();
  for (auto& bone : bones_)
    if (Transform* t = bone.transform.get()) {
      t->SetLocalPosition(bone.restPosition);
      t->SetLocalRotation(bone.restRotation);
    }
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
  // The mask folds the goal into 0 to 3, keeping the index within the four limbs.
  goals_[static_cast<std::size_t>(goal) & 3].positionWeight = std::clamp(weight, 0.0f, 1.0f);
}
void Animator::SetIKPosition(AvatarIKGoal goal, Vec3 position) {
  goals_[static_cast<std::size_t>(goal) & 3].position = position;
}
void Animator::SetLookAtWeight(float weight) { lookAtWeight_ = std::clamp(weight, 0.0f, 1.0f); }
void Animator::SetLookAtPosition(Vec3 position) { lookAtPosition_ = position; }

void Animator::SetBoneLocalRotation(HumanBodyBones bone, Quat localRotation) {
  const int index = static_cast<int>(bone);
  if (index < 0 || index >= static_cast<int>(bones_.size())) return;
  bones_[static_cast<std::size_t>(index)].hasOverride = true;
  bones_[static_cast<std::size_t>(index)].overrideRotation = localRotation;
}

// The order matters: handlers set their targets first, then bone overrides apply, then the limbs
// are solved from that pose, and the head turns last.
void Animator::RunIKPass(int layerIndex) {
  for (IAnimatorIK* handler : gameObject()->GetComponents<IAnimatorIK>()) {
    auto* component = dynamic_cast<Component*>(handler);
    if (component && !component->isActiveAndEnabled()) continue;
    handler->OnAnimatorIK(layerIndex);
  }
  for (auto& bone : bones_) {
    if (bone.hasOverride && bone.transform) bone.transform->SetLocalRotation(bone.overrideRotation);
    // Cleared even when the bone was not found, so an override never carries over into a later
    // pass.
    bone.hasOverride = false;
  }
  for (std::size_t g = 0; g < goals_.size(); ++g) {
    Goal& goal = goals_[g];
    const IKChain chain = ChainOf(static_cast<AvatarIKGoal>(g));
    Transform* upper = bones_[static_cast<std::size_t>(chain.upper)].transform.get();
    Transform* middle = bones_[static_cast<std::size_t>(chain.middle)].transform.get();
    Transform* end = bones_[static_cast<std::size_t>(chain.end)].transform.get();
    if (upper && middle && end) SolveTwoBoneIK(*upper, *middle, *end, goal.position, goal.positionWeight);
    // Back to the defaults, so a handler that stops setting a goal lets go of the limb.
    goal = Goal{};
  }
  if (Transform* head = bones_[static_cast<std::size_t>(HumanBodyBones::Head)].transform.get())
    LookAtPoint(*head, lookAtPosition_, lookAtWeight_);
  lookAtWeight_ = 0.0f;
}

void Animator::Describe(FieldVisitor& v) {
  Behaviour::Describe(v);
  Field(v, "controller", controller_);
  Field(v, "humanBones", humanBones_);
  Field(v, "speed", speed_);
}

}  // namespace engine
