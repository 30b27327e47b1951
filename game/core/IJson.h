#pragma once
// IJson: something JsonHelp can save and read — a file path and the record written there.

#include <string>

#include "engine/core/FieldVisitor.h"

class IJson {
public:
  virtual ~IJson() = default;
  // The full path of the JSON file.
  virtual std::string Path() const = 0;
  // The record that is written and overwritten, as a view of its described fields.
  virtual engine::StructView Data() = 0;
};
