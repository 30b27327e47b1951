#pragma once
// AnimatorController: an animator's state machine as content — a record ("type":
// "AnimatorController") with parameters, and layers of named states joined by transitions.
//
//   "parameters": [{"name": "Speed", "type": "Float"}, {"name": "Jump", "type": "Trigger"}],
//   "layers": [{"name": "Base", "ikPass": true, "defaultState": "Locomotion",
//               "states": [{"name": "Jump", "length": 0.8, "loop": false,
//                           "behaviours": [{"asset": "Demo/Characters/ClearJump"}]}],
//               "transitions": [{"from": "Any", "to": "Jump",
//                                "conditions": [{"parameter": "Jump", "mode": "If"}]},
//                               {"from": "Jump", "to": "Locomotion", "hasExitTime": true}]}]
//
// Parameter types: "Float", "Int", "Bool", "Trigger". Condition modes: "If" / "IfNot" (bool or
// trigger set / not set), "Greater" / "Less" (float or int against the threshold), "Equals" /
// "NotEqual" (int). A transition "from": "Any" leaves every state but its own target. States have
// no clips: a state's `length` is the seconds of one pass, which drives its normalised time.
//
// Prepare() checks the names once and builds the lookup tables; a fault is one error line naming
// the controller and the place, and a controller with faults plays nothing.

#include <string>
#include <vector>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Assets.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorControllerParameter {
  std::string name;
  std::string type = "Float";
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
  void Describe(FieldVisitor& visitor);

  // Filled by Prepare().
  int nameHash = 0;
  AnimatorControllerParameterType kind = AnimatorControllerParameterType::Float;
};

struct AnimatorCondition {
  std::string parameter;
  std::string mode = "If";
  float threshold = 0.0f;
  void Describe(FieldVisitor& visitor);

  int parameterIndex = -1;
  AnimatorConditionMode kind = AnimatorConditionMode::If;
};

struct AnimatorStateTransition {
  std::string from;  // a state's name, or "Any"
  std::string to;
  bool hasExitTime = false;
  float exitTime = 1.0f;  // normalised time the source state must have played
  std::vector<AnimatorCondition> conditions;
  void Describe(FieldVisitor& visitor);

  int fromIndex = -1;  // -1: any state
  int toIndex = -1;
};

struct AnimatorState {
  std::string name;
  float length = 1.0f;
  bool loop = true;
  float speed = 1.0f;
  std::vector<Ref<StateMachineBehaviour>> behaviours;
  void Describe(FieldVisitor& visitor);

  int nameHash = 0;
};

struct AnimatorControllerLayer {
  std::string name;
  bool ikPass = false;
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorState> states;
  std::vector<AnimatorStateTransition> transitions;
  void Describe(FieldVisitor& visitor);

  int defaultIndex = 0;
  // Transitions from any state first, then by source state; indices into `transitions`.
  std::vector<int> anyTransitions;
  std::vector<std::vector<int>> stateTransitions;
};

class AnimatorController : public ScriptableObject {
public:
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorControllerLayer> layers;

  void Describe(FieldVisitor& visitor) override;

  // Checks and indexes the controller once; false (and one error line per fault) when it cannot
  // be played. Later calls answer the first result.
  bool Prepare();
  // The parameter with that name hash, or -1.
  int FindParameter(int nameHash) const;

private:
  bool Check();
  int prepared_ = 0;  // 0 not yet, 1 playable, -1 faulty
};

}  // namespace engine
