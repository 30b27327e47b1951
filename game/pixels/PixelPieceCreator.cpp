/*
 * Lays out a centred grid of primitive cubes as children, and tints whatever renderers sit below
 * it at run time. Awake gathers the material instances and Start colours them, so a later change
 * of colour needs another SetColors call.
 */
#include "game/pixels/PixelPieceCreator.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/core/ReadOnly.h"

void PixelPieceCreator::Awake() {
  materials.clear();
  for (engine::MeshRenderer* r : GetComponentsInChildren<engine::MeshRenderer>(true))
    materials.push_back(r->material());
}

void PixelPieceCreator::Start() { SetColors(); }

void PixelPieceCreator::SetColors() {
  // Cubes built after Awake are not in this list and keep their colour.
  for (engine::Material* m : materials) m->SetColor(color);
}

void PixelPieceCreator::CreatePieces() {
  DeleteChildren();
  // The old block is already gone here, so a zero size just clears it.
  if (size.x <= 0.0f) return;
  // With size 3 and space 0.5, half is 0.5, putting cubes at -0.5, 0 and 0.5.
  const engine::Vec3 half = (size - engine::kVecOne) * space / 2.0f;
  for (int x = 0; static_cast<float>(x) < size.x; ++x)
    for (int y = 0; static_cast<float>(y) < size.y; ++y)
      for (int z = 0; static_cast<float>(z) < size.z; ++z) {
        engine::GameObject* cube = engine::CreatePrimitive(engine::PrimitiveType::Cube);
        engine::Transform* t = cube->transform();
        t->SetParent(transform(), false);
        t->SetLocalPosition(engine::Vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)) * space -
                            half);
        t->SetLocalScale(scale * engine::kVecOne);
        if (engine::Material* shared = material.get())
          cube->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(shared);
      }
}

void PixelPieceCreator::DeleteChildren() {
  // Immediate destruction moves the next child to index 0; a deferred one would leave the same
  // child there.
  for (int n = transform()->childCount(); n > 0; --n)
    engine::Object::DestroyImmediate(transform()->GetChild(0)->gameObject());
}

void PixelPieceCreator::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "size", size, CNNameAttribute("大小"));
  engine::Field(v, "space", space, CNNameAttribute("间距"));
  engine::Field(v, "scale", scale, CNNameAttribute("物体大小"));
  engine::Field(v, "material", material, CNNameAttribute("材质球"));
  engine::Field(v, "color", color);
}
