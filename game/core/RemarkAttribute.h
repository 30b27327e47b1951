#pragma once
// RemarkAttribute: an editor note attached to an authored field; no run-time effect.

#include <string_view>

#include "engine/core/FieldVisitor.h"

struct RemarkAttribute {
  std::string_view remark;

  constexpr explicit RemarkAttribute(std::string_view remark) : remark(remark) {}
  operator engine::FieldInfo() const { return {.label = {}, .readOnly = false, .remark = remark}; }
};
