#pragma once
// Dollar: a collectable worth `Value` money when a cash-in store takes it.

#include "engine/core/FieldVisitor.h"
#include "game/stacking/CollectableObjectBase.h"

class Dollar : public CollectableObjectBase {
public:
  int Value = 1;

  void Describe(engine::FieldVisitor& v) override {
    CollectableObjectBase::Describe(v);
    engine::Field(v, "Value", Value);
  }
};
