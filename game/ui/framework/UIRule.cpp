/*
 * Derives the kind of control from an object's name by testing it against the rules in list order.
 * One overload stops at the first rule that fits, so a specific rule has to stand before a general
 * one; the other collects the kind of each rule that fits.
 */
#include "game/ui/framework/UIRule.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"

namespace {

bool Matches(const UIControlRule& rule, std::string_view name) {
  // The search is case-sensitive and accepts any position: the fragment "Btn" fits "CloseBtn" but
  // not "closebtn".
  return std::any_of(rule.ruleNames.begin(), rule.ruleNames.end(),
                     [name](const std::string& fragment) { return name.find(fragment) != std::string_view::npos; });
}

}  // namespace

bool UIRule::TryGetControlName(std::string_view name, std::string& controlName) const {
  for (const UIControlRule& rule : rules)
    if (Matches(rule, name)) {
      controlName = rule.controlName;
      return true;
    }
  // Cleared so that a failed call does not leave the caller's earlier name in place.
  controlName.clear();
  return false;
}

bool UIRule::TryGetControlName(std::string_view name, std::vector<std::string>& names) const {
  names.clear();
  for (const UIControlRule& rule : rules)
    if (Matches(rule, name)) names.push_back(rule.controlName);
  return !names.empty();
}

bool UIRule::CheckMatchableControl(std::string_view name) { return name.find('@') != std::string_view::npos; }

void UIRule::Describe(engine::FieldVisitor& visitor) { engine::Field(visitor, "rules", rules); }
