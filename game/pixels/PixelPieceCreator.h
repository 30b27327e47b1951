#pragma once
// PixelPieceCreator: a block of small cubes. At authoring time it builds the block
// (CreatePieces); at run time it gives every small cube the block's colour.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"

class PixelPieceCreator : public engine::MonoBehaviour {
public:
  // Number of small cubes along x, y and z.
  engine::Vec3 size{1.0f, 1.0f, 1.0f};
  // Distance between neighbouring small cubes.
  float space = 1.0f;
  // Uniform scale of each small cube.
  float scale = 1.0f;
  // Shared material given to built cubes, if set.
  engine::Ref<engine::Material> material;
  // The material instances of every mesh renderer among its children (itself included).
  std::vector<engine::Material*> materials;
  engine::Color color = engine::Color::white;

  // Sets the main colour of every collected material to `color`.
  void SetColors();
  // Rebuilds the block: size.x × size.y × size.z cubes centred on the creator.
  void CreatePieces();
  // Destroys every child at once.
  void DeleteChildren();

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;
  void Start() override;
};
