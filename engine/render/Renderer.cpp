/*
 * Looks after a renderer's material slots and works out its drawing colours and world-space boxes.
 * OwnedCopy marks each copy it makes with this renderer's handle index, and that mark decides what
 * gets deleted when slots are replaced or the renderer is destroyed. Colours come from the
 * property block first and the slot's material second.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"

namespace engine {

Renderer::~Renderer() { DeleteCopiesNotIn({}); }

Material* Renderer::sharedMaterial() const { return sharedMaterials_.empty() ? nullptr : sharedMaterials_[0].get(); }

void Renderer::SetSharedMaterial(Material* material) {
  if (sharedMaterials_.empty()) {
    sharedMaterials_.emplace_back(material);
    return;
  }
  Material* replaced = sharedMaterials_[0].get();
  sharedMaterials_[0] = material;
  // Checked after the slot is overwritten, so a copy that another slot still uses, or that was
  // just set again, is not deleted.
  const bool held = std::any_of(sharedMaterials_.begin(), sharedMaterials_.end(),
                                [&](const Ref<Material>& m) { return m.get() == replaced; });
  if (Owns(replaced) && !held) delete replaced;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
  // Has to run before the slots are overwritten, since they are the only record of which copies
  // exist.
  DeleteCopiesNotIn(materials);
  sharedMaterials_.assign(materials.begin(), materials.end());
}

Material* Renderer::material() { return OwnedCopy(0); }

std::vector<Material*> Renderer::materials() {
  std::vector<Material*> out;
  // A renderer without slots still gets slot 0, so the list returned has at least one material.
  const std::size_t slots = std::max<std::size_t>(sharedMaterials_.size(), 1);
  out.reserve(slots);
  for (std::size_t i = 0; i < slots; ++i) out.push_back(OwnedCopy(i));
  return out;
}

bool Renderer::Owns(const Material* material) const { return material && material->owner_ == handle().index; }

Material* Renderer::OwnedCopy(std::size_t slot) {
  if (sharedMaterials_.size() <= slot) sharedMaterials_.resize(slot + 1);
  Material* current = sharedMaterials_[slot].get();
  if (Owns(current)) return current;
  // The slot's reference does not own the copy, hence the release; the mark set next is what gets
  // it deleted later.
  Material* made = (current ? Material::InstanceOf(*current) : std::make_unique<Material>()).release();
  made->owner_ = handle().index;
  sharedMaterials_[slot] = made;
  return made;
}

void Renderer::DeleteCopiesNotIn(std::span<Material* const> kept) {
  for (const Ref<Material>& slot : sharedMaterials_)
    if (Material* m = slot.get(); Owns(m) && std::find(kept.begin(), kept.end(), m) == kept.end()) delete m;
}

Color Renderer::EffectiveColor(int slot, int propertyId) const {
  if (propertyBlock_.HasProperty(propertyId)) return propertyBlock_.GetColor(propertyId);
  const auto index = static_cast<std::size_t>(slot);
  // A negative, out-of-range or empty slot ends as black with zero alpha, unless the block above
  // has already answered.
  const Material* m = slot >= 0 && index < sharedMaterials_.size() ? sharedMaterials_[index].get() : nullptr;
  return m ? m->GetColor(propertyId) : Color{0.0f, 0.0f, 0.0f, 0.0f};
}

Bounds Renderer::bounds() const { return Bounds{transform()->position(), Vec3(0.0f)}; }

Bounds Renderer::WorldBoundsOf(const Mesh* mesh) const {
  // The qualified name skips virtual dispatch; a plain bounds() would recurse endlessly from an
  // override that calls this method.
  if (!mesh || mesh->vertices.empty()) return Renderer::bounds();
  return WorldBoxOf(mesh->bounds());
}

Bounds Renderer::WorldBoxOf(const Bounds& local) const {
  const Mat4 toWorld = transform()->localToWorldMatrix();
  Bounds world;
  for (int corner = 0; corner < 8; ++corner) {
    // Bits 0, 1 and 2 of `corner` pick the side on x, y and z: corner 5 gives (1, -1, 1). All
    // eight are needed because rotation can make any of them the outermost. The first one starts
    // the box, so the world origin is not drawn into it.
    const Vec3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
    const Vec3 p = Vec3(toWorld * Vec4(local.center + local.extents * sign, 1.0f));
    if (corner == 0) world = Bounds{p, Vec3(0.0f)};
    else world.Encapsulate(p);
  }
  return world;
}

void Renderer::Describe(FieldVisitor& v) { Field(v, "materials", sharedMaterials_); }

}  // namespace engine
