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

// The view of a record that describes its own fields (a Describe(FieldVisitor&) member).
template <class T> engine::StructView RecordView(T& record) {
  return {&record, [](void* o, engine::FieldVisitor& v) { static_cast<T*>(o)->Describe(v); }};
}
