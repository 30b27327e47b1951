/*
 * Turns an authored controller into something an animator can step through by index. The Describe
 * methods expose the authored fields to a visitor. Prepare then runs Check once, which hashes
 * names, converts type and mode texts to enums, and resolves state and parameter names to indices,
 * writing the results back into the same records. The file-local helpers do the text matching.
 * FindParameter compares those stored hashes, so it is of use only after Prepare has run.
 */
#include "engine/anim/AnimatorController.h"

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/FieldVisitor.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Matches exact, case-sensitive spellings; for any other text it returns false and leaves `out` as
// it was.
bool ParameterKind(std::string_view text, AnimatorControllerParameterType& out) {
  using T = AnimatorControllerParameterType;
  if (text == "Float") out = T::Float;
  else if (text == "Int") out = T::Int;
  else if (text == "Bool") out = T::Bool;
  else if (text == "Trigger") out = T::Trigger;
  else return false;
  return true;
}

bool ConditionKind(std::string_view text, AnimatorConditionMode& out) {
  using M = AnimatorConditionMode;
  if (text == "If") out = M::If;
  else if (text == "IfNot") out = M::IfNot;
  else if (text == "Greater") out = M::Greater;
  else if (text == "Less") out = M::Less;
  else if (text == "Equals") out = M::Equals;
  else if (text == "NotEqual") out = M::NotEqual;
  else return false;
  return true;
}

int FindState(const AnimatorControllerLayer& layer, std::string_view name) {
  for (std::size_t i = 0; i < layer.states.size(); ++i)
    if (layer.states[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

// The quoted keys are the ones content is written with, so renaming one breaks existing records.
// Hashes, indices and enum kinds are left out here and below because Check derives them.
void AnimatorControllerParameter::Describe(FieldVisitor& v) {
  Field(v, "name", name);
  Field(v, "type", type);
  Field(v, "defaultFloat", defaultFloat);
  Field(v, "defaultInt", defaultInt);
  Field(v, "defaultBool", defaultBool);
}

void AnimatorCondition::Describe(FieldVisitor& v) {
  Field(v, "parameter", parameter);
  Field(v, "mode", mode);
  Field(v, "threshold", threshold);
}

void AnimatorStateTransition::Describe(FieldVisitor& v) {
  Field(v, "from", from);
  Field(v, "to", to);
  Field(v, "hasExitTime", hasExitTime);
  Field(v, "exitTime", exitTime);
  Field(v, "conditions", conditions);
}

void AnimatorState::Describe(FieldVisitor& v) {
  Field(v, "name", name);
  Field(v, "length", length);
  Field(v, "loop", loop);
  Field(v, "speed", speed);
  Field(v, "behaviours", behaviours);
}

void AnimatorControllerLayer::Describe(FieldVisitor& v) {
  Field(v, "name", name);
  Field(v, "ikPass", ikPass);
  Field(v, "defaultState", defaultState);
  Field(v, "states", states);
  Field(v, "transitions", transitions);
}

void AnimatorController::Describe(FieldVisitor& v) {
  Field(v, "parameters", parameters);
  Field(v, "layers", layers);
}

int AnimatorController::FindParameter(int nameHash) const {
  for (std::size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].nameHash == nameHash) return static_cast<int>(i);
  return -1;
}

bool AnimatorController::Prepare() {
  if (prepared_ == 0) {
    // The result is stored before any behaviour wakes, so a Prepare call made from within Awake
    // returns at once instead of checking again. A faulty controller wakes no behaviour.
    prepared_ = Check() ? 1 : -1;
    if (prepared_ == 1)
      for (auto& layer : layers)
        for (auto& state : layer.states)
          for (auto& behaviour : state.behaviours)
            if (behaviour) behaviour->Awake();
  }
  return prepared_ == 1;
}

bool AnimatorController::Check() {
  bool ok = true;
  // Logs and carries on rather than returning, so one run reports the faults of the whole
  // controller.
  const auto fail = [&](const std::string& text) {
    Log::Error(fmt::format("AnimatorController \"{}\": {}", name(), text));
    ok = false;
  };
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    auto& p = parameters[i];
    p.nameHash = Animator::StringToHash(p.name);
    if (!ParameterKind(p.type, p.kind))
      fail(fmt::format("parameter \"{}\" has the unknown type \"{}\"", p.name, p.type));
    // Looks only at earlier entries, so a pair of equal names is reported once, at the later one.
    for (std::size_t j = 0; j < i; ++j)
      if (parameters[j].name == p.name) fail(fmt::format("parameter \"{}\" is declared twice", p.name));
  }
  if (layers.empty()) fail("it has no layer");
  for (auto& layer : layers) {
    const std::string where = fmt::format("layer \"{}\"", layer.name);
    if (layer.states.empty()) {
      fail(where + " has no state");
      // Everything below needs at least one state: index 0 is the fallback default.
      continue;
    }
    for (auto& state : layer.states) {
      state.nameHash = Animator::StringToHash(state.name);
      // Written as a negated comparison so that a NaN length fails as well as zero or a negative
      // one.
      if (!(state.length > 0.0f)) fail(fmt::format("{}: state \"{}\" needs a length above 0", where, state.name));
    }
    layer.defaultIndex = layer.defaultState.empty() ? 0 : FindState(layer, layer.defaultState);
    if (layer.defaultIndex < 0) {
      fail(fmt::format("{}: the default state \"{}\" does not exist", where, layer.defaultState));
      layer.defaultIndex = 0;
    }
    layer.anyTransitions.clear();
    // One list per state, empty ones included, so that a state's index can be used directly.
    // Assigning also discards earlier contents.
    layer.stateTransitions.assign(layer.states.size(), {});
    for (std::size_t t = 0; t < layer.transitions.size(); ++t) {
      auto& tr = layer.transitions[t];
      const std::string at = fmt::format("{}, transition {} ({} -> {})", where, t, tr.from, tr.to);
      // With states Idle and Jump, "Any" -> "Jump" gives -1 and 1, while "Jump" -> "Idle" gives 1
      // and 0.
      tr.fromIndex = tr.from == "Any" ? -1 : FindState(layer, tr.from);
      tr.toIndex = FindState(layer, tr.to);
      if (tr.from != "Any" && tr.fromIndex < 0) fail(fmt::format("{}: no state \"{}\"", at, tr.from));
      if (tr.toIndex < 0) fail(fmt::format("{}: no state \"{}\"", at, tr.to));
      for (auto& c : tr.conditions) {
        c.parameterIndex = -1;
        for (std::size_t p = 0; p < parameters.size(); ++p)
          if (parameters[p].name == c.parameter) c.parameterIndex = static_cast<int>(p);
        if (c.parameterIndex < 0) fail(fmt::format("{}: no parameter \"{}\"", at, c.parameter));
        if (!ConditionKind(c.mode, c.kind)) fail(fmt::format("{}: unknown condition mode \"{}\"", at, c.mode));
      }
      if (tr.conditions.empty() && !tr.hasExitTime) fail(at + ": needs a condition or an exit time");
      // An unknown source name is also -1 and lands here, but it has already failed the
      // controller. Both kinds of list keep the authored order, which decides which transition is
      // tested first.
      if (tr.fromIndex < 0) layer.anyTransitions.push_back(static_cast<int>(t));
      else if (tr.fromIndex < static_cast<int>(layer.states.size()))
        layer.stateTransitions[static_cast<std::size_t>(tr.fromIndex)].push_back(static_cast<int>(t));
    }
  }
  return ok;
}

}  // namespace engine
