#pragma once
// CrackMeshBuilder: gives a crack segment its mesh when it is made: a jagged strip `length` long
// along +z, wide open at rest, with one blend shape per point along it that pulls that point's
// edges together (so full weights close the crack). The crack and its mask share the mesh.

#include "engine/core/Component.h"

class CrackMeshBuilder : public engine::MonoBehaviour {
public:
  float width = 0.3f;

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;
};
