/*
 * Stores a material's shader name and named values in a block that several materials can share,
 * counted by its owners. Instances and property copies join the source's block; a write first
 * gives the material a block of its own. The exception is one colour per material, which can sit
 * beside the shared block, so tinting many instances copies nothing. Colour reads check that
 * override before the block.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

template <class T>
const MaterialValue<T>* FindValue(const std::vector<MaterialValue<T>>& values, std::string_view name) {
  const auto it = std::find_if(values.begin(), values.end(), [&](const MaterialValue<T>& v) { return v.name == name; });
  return it == values.end() ? nullptr : &*it;
}

// Overwrites the entry of that name or appends a new one, so a name set through here occurs once.
// The separate V lets a raw texture pointer be stored as a Ref.
template <class T, class V> void StoreValue(std::vector<MaterialValue<T>>& values, std::string_view name, V value) {
  for (auto& v : values)
    if (v.name == name) {
      v.value = value;
      return;
    }
  values.push_back({std::string(name), T(value)});
}

}  // namespace

template <class T> void MaterialValue<T>::Describe(FieldVisitor& v) {
  Field(v, "name", name);
  Field(v, "value", value);
}

// The member's body is in this file only, so the value types in use are instantiated here.
template struct MaterialValue<Color>;
template struct MaterialValue<float>;
template struct MaterialValue<Vec4>;
template struct MaterialValue<Ref<Texture2D>>;

// The main colour is present from the start, so tinting an instance finds it in the shared block
// and needs no copy.
Material::Material() : values_(new Values) { values_->colors.push_back({std::string(kMainColor), Color::white}); }

Material::Material(std::string shaderName) : Material() { values_->shader = std::move(shaderName); }

Material::Material(Values* shared, std::uint32_t ownColorSlot, Color ownColor)
    : values_(shared), ownColorSlot_(ownColorSlot), ownColor_(ownColor) {
  ++values_->owners;
}

Material::~Material() { Release(); }

// Leaves values_ pointing at the block it gave up, so a caller that lives on must assign a new one
// right away.
void Material::Release() {
  if (--values_->owners == 0) delete values_;
}

std::unique_ptr<Material> Material::InstanceOf(const Material& source) {
  // The source's override comes along, so the instance starts with the same colours.
  std::unique_ptr<Material> copy(new Material(source.values_, source.ownColorSlot_, source.ownColor_));
  copy->SetName(source.name() + " (Instance)");
  return copy;
}

void Material::CopyPropertiesFromMaterial(const Material& source) {
  // Counted up before the release: when a sole owner copies from itself, the count goes 1, 2, 1
  // instead of reaching 0 and deleting the block still needed. The shader name is in the block, so
  // it is taken over too.
  ++source.values_->owners;
  Release();
  values_ = source.values_;
  ownColorSlot_ = source.ownColorSlot_;
  ownColor_ = source.ownColor_;
}

// Returns a block that this material alone owns, with its colour override written in. Changes to
// the block go through here, or they would show in every material sharing it.
Material::Values& Material::Own() {
  if (values_->owners > 1) {
    auto* mine = new Values(*values_);
    // The copy also copied the owner count, which has to start again at 1.
    mine->owners = 1;
    --values_->owners;
    values_ = mine;
  }
  // Done after the split, so the other owners never see this colour. The slot is cleared because
  // the override would otherwise hide later writes to the same entry.
  if (ownColorSlot_ != 0) {
    values_->colors[ownColorSlot_ - 1].value = ownColor_;
    ownColorSlot_ = 0;
  }
  return *values_;
}

// Slots count from 1, leaving 0 for "no such colour": the first entry is slot 1 at index 0. An
// override's slot stays valid because a shared block is not changed.
std::uint32_t Material::ColorSlot(std::string_view name) const {
  const auto& colors = values_->colors;
  for (std::size_t i = 0; i < colors.size(); ++i)
    if (colors[i].name == name) return static_cast<std::uint32_t>(i + 1);
  return 0;
}

bool Material::HasColor(std::string_view name) const { return ColorSlot(name) != 0; }
bool Material::HasFloat(std::string_view name) const { return FindValue(values_->floats, name) != nullptr; }
bool Material::HasVector(std::string_view name) const { return FindValue(values_->vectors, name) != nullptr; }
bool Material::HasTexture(std::string_view name) const { return FindValue(values_->textures, name) != nullptr; }
bool Material::HasProperty(std::string_view name) const {
  return HasColor(name) || HasFloat(name) || HasVector(name) || HasTexture(name);
}

Color Material::GetColor(std::string_view name) const {
  const std::uint32_t slot = ColorSlot(name);
  // An unknown colour reads as transparent black.
  if (slot == 0) return Color{0.0f, 0.0f, 0.0f, 0.0f};
  return slot == ownColorSlot_ ? ownColor_ : values_->colors[slot - 1].value;
}

void Material::SetColor(std::string_view name, Color value) {
  if (values_->owners > 1) {
    // A colour the shared values have, and the first or the same one this copy sets: kept apart.
    const std::uint32_t slot = ColorSlot(name);
    // Setting slot 1 repeatedly only changes the override. Setting slot 2 after that falls
    // through: the block is copied, slot 1's override is written into it, and then slot 2 is
    // stored.
    if (slot != 0 && (ownColorSlot_ == 0 || ownColorSlot_ == slot)) {
      ownColorSlot_ = slot;
      ownColor_ = value;
      return;
    }
  }
  StoreValue(Own().colors, name, value);
}

float Material::GetFloat(std::string_view name) const {
  const auto* v = FindValue(values_->floats, name);
  return v ? v->value : 0.0f;
}
void Material::SetFloat(std::string_view name, float value) { StoreValue(Own().floats, name, value); }

Vec4 Material::GetVector(std::string_view name) const {
  const auto* v = FindValue(values_->vectors, name);
  return v ? v->value : Vec4(0.0f);
}
void Material::SetVector(std::string_view name, Vec4 value) { StoreValue(Own().vectors, name, value); }

Texture2D* Material::GetTexture(std::string_view name) const {
  const auto* v = FindValue(values_->textures, name);
  // Null means either that no texture has this name or that the stored reference is empty.
  return v ? v->value.get() : nullptr;
}
void Material::SetTexture(std::string_view name, Texture2D* texture) { StoreValue(Own().textures, name, texture); }

bool Material::HasProperty(int id) const { return HasProperty(Shader::PropertyName(id)); }
Color Material::GetColor(int id) const { return GetColor(Shader::PropertyName(id)); }
void Material::SetColor(int id, Color value) {
  // Ids of zero or below store nothing, so they cannot add an entry to the block.
  if (id > 0) SetColor(Shader::PropertyName(id), value);
}
float Material::GetFloat(int id) const { return GetFloat(Shader::PropertyName(id)); }
void Material::SetFloat(int id, float value) {
  if (id > 0) SetFloat(Shader::PropertyName(id), value);
}
Vec4 Material::GetVector(int id) const { return GetVector(Shader::PropertyName(id)); }
void Material::SetVector(int id, Vec4 value) {
  if (id > 0) SetVector(Shader::PropertyName(id), value);
}

// Because the override is written in first, the visitor sees the colours that GetColor returns.
void Material::Describe(FieldVisitor& v) {
  // A visitor may write: the values become this material's own.
  Values& own = Own();
  Field(v, "shader", own.shader);
  Field(v, "colors", own.colors);
  Field(v, "floats", own.floats);
  Field(v, "vectors", own.vectors);
  Field(v, "textures", own.textures);
}

}  // namespace engine
