#pragma once
// ReplaceObjects: authoring aid. Replace() swaps every direct child for a copy of `replaceTarget`
// standing where the child stood, named "<target>_<i>".

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class ReplaceObjects : public engine::MonoBehaviour {
public:
  engine::Ref<engine::GameObject> replaceTarget;

  // The "Replace" command.
  void Replace();

  void Describe(engine::FieldVisitor& visitor) override;
};
