#pragma once
// ReadOnly and CNNameAttribute: editor markers for authored fields. They change nothing at run time;
// they travel with the field's description as its editor metadata:
//   engine::Field(v, "speed", speed, CNNameAttribute("速度"));

#include <string_view>

#include "engine/core/FieldVisitor.h"

// Shows the field read-only in the scene editor.
struct ReadOnly {
  bool readOnly = true;

  constexpr explicit ReadOnly(bool readOnly = true) : readOnly(readOnly) {}
  operator engine::FieldInfo() const { return {.label = {}, .readOnly = readOnly, .remark = {}}; }
};

// Gives the field a display name in the scene editor.
struct CNNameAttribute : ReadOnly {
  std::string_view name;

  constexpr explicit CNNameAttribute(std::string_view name, bool readOnly = false) : ReadOnly(readOnly), name(name) {}
  operator engine::FieldInfo() const { return {.label = name, .readOnly = readOnly, .remark = {}}; }
};
