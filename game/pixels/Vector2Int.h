#pragma once
// Vector2Int: a pair of integers as authored ({"x": 4, "y": 3}).

#include "engine/core/FieldVisitor.h"

struct Vector2Int {
  int x = 1;
  int y = 1;
  void Describe(engine::FieldVisitor& v) {
    engine::Field(v, "x", x);
    engine::Field(v, "y", y);
  }
};
