#pragma once
// Renderer: what draws an object, with one material per sub-mesh slot.
//
// `sharedMaterial()` is the material as authored, possibly shared with other renderers.
// `material()` gives this renderer its own copy on first access (of the shared material, or of a
// plain white material when there is none) and uses it from then on, so changing it affects this
// renderer only; the copy lives and dies with the renderer. `materials()` does the same for every
// slot. Renderers can be switched off (`SetEnabled`); headless nothing is drawn either way.

#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class Renderer : public Component {
public:
  ~Renderer() override;

  // Slot 0's material as authored (or this renderer's copy, once made).
  Material* sharedMaterial() const;
  void SetSharedMaterial(Material* material);
  const std::vector<Ref<Material>>& sharedMaterials() const { return sharedMaterials_; }
  void SetSharedMaterials(const std::vector<Material*>& materials);

  // Slot 0's material, copied for this renderer on first access.
  Material* material();
  // Makes `material` slot 0's material as it is (no copy is made).
  void SetMaterial(Material* material) { SetSharedMaterial(material); }
  // Every slot's material, each copied for this renderer on first access.
  std::vector<Material*> materials();
  void SetMaterials(const std::vector<Material*>& materials) { SetSharedMaterials(materials); }

  void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = propertyBlock_; }
  bool HasPropertyBlock() const { return !propertyBlock_.isEmpty(); }
  // The colour a slot draws with: the property block's value if it has one, else the material's.
  Color EffectiveColor(int slot, int propertyId) const;

  // The world-space box of what is drawn (empty at the object's position when there is no mesh).
  virtual Bounds bounds() const;

  void Describe(FieldVisitor& visitor) override;

protected:
  // The world-space box of `mesh` as this object places it; the empty box at the object's position
  // for no mesh or an empty one.
  Bounds WorldBoundsOf(const Mesh* mesh) const;
  // The world-space box around a box in this object's own space.
  Bounds WorldBoxOf(const Bounds& local) const;

private:
  Material* OwnedCopy(std::size_t slot);
  // Whether `material` is one of this renderer's own copies: they carry its mark, so no list of
  // them is kept beside the slots (a slot holds each copy as long as it lives).
  bool Owns(const Material* material) const;
  // Deletes the slots' copies that `kept` does not hold; each once, since the slots' checked
  // references to a deleted copy read empty.
  void DeleteCopiesNotIn(std::span<Material* const> kept);

  std::vector<Ref<Material>> sharedMaterials_;
  MaterialPropertyBlock propertyBlock_;
};

}  // namespace engine
