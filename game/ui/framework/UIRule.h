#pragma once
// UIRule: the naming rules by which the object names of a window template map to control kinds
// (by name fragments) and to matchability (an "@" in the name). A record asset; nothing at run
// time consults it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Assets.h"
#include "game/ui/framework/UIControlRule.h"

class UIRule : public engine::ScriptableObject {
public:
  // The kind of the first rule, in order, with a fragment found in `name`; false (and `controlName`
  // emptied) when none matches.
  bool TryGetControlName(std::string_view name, std::string& controlName) const;
  // Every matching rule's kind once, in rule order; false when none matches.
  bool TryGetControlName(std::string_view name, std::vector<std::string>& names) const;
  // True when the name marks a matchable control.
  static bool CheckMatchableControl(std::string_view name);

  void Describe(engine::FieldVisitor& visitor) override;

  std::vector<UIControlRule> rules;
};
