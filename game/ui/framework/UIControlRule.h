#pragma once
// UIControlRule: one naming rule — an object whose name holds any of `ruleNames` is a control of
// the kind `controlName`.

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"

struct UIControlRule {
  std::string controlName;
  std::vector<std::string> ruleNames;

  void Describe(engine::FieldVisitor& visitor);
};
