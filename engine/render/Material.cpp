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

template <class T, class V>
void StoreValue(std::vector<MaterialValue<T>>& values, std::string_view name, V value) {
  for (auto& v : values)
    if (v.name == name) {
      v.value = value;
      return;
    }
  values.push_back({std::string(name), T(value)});
}

}  // namespace

template <class T>
void MaterialValue<T>::Describe(FieldVisitor& v) {
  Field(v, "name", name);
  Field(v, "value", value);
}

template struct MaterialValue<Color>;
template struct MaterialValue<float>;
template struct MaterialValue<Vec4>;
template struct MaterialValue<Ref<Texture2D>>;

Material::Material() { colors_.push_back({std::string(kMainColor), Color::white}); }

Material::Material(std::string shaderName) : Material() { shader_ = std::move(shaderName); }

std::unique_ptr<Material> Material::InstanceOf(const Material& source) {
  auto copy = std::make_unique<Material>();
  copy->CopyPropertiesFromMaterial(source);
  copy->SetName(source.name() + " (Instance)");
  return copy;
}

void Material::CopyPropertiesFromMaterial(const Material& source) {
  shader_ = source.shader_;
  colors_ = source.colors_;
  floats_ = source.floats_;
  vectors_ = source.vectors_;
  textures_ = source.textures_;
}

bool Material::HasColor(std::string_view name) const { return FindValue(colors_, name) != nullptr; }
bool Material::HasFloat(std::string_view name) const { return FindValue(floats_, name) != nullptr; }
bool Material::HasVector(std::string_view name) const { return FindValue(vectors_, name) != nullptr; }
bool Material::HasTexture(std::string_view name) const { return FindValue(textures_, name) != nullptr; }
bool Material::HasProperty(std::string_view name) const {
  return HasColor(name) || HasFloat(name) || HasVector(name) || HasTexture(name);
}

Color Material::GetColor(std::string_view name) const {
  const auto* v = FindValue(colors_, name);
  return v ? v->value : Color{0.0f, 0.0f, 0.0f, 0.0f};
}
void Material::SetColor(std::string_view name, Color value) { StoreValue(colors_, name, value); }

float Material::GetFloat(std::string_view name) const {
  const auto* v = FindValue(floats_, name);
  return v ? v->value : 0.0f;
}
void Material::SetFloat(std::string_view name, float value) { StoreValue(floats_, name, value); }

Vec4 Material::GetVector(std::string_view name) const {
  const auto* v = FindValue(vectors_, name);
  return v ? v->value : Vec4(0.0f);
}
void Material::SetVector(std::string_view name, Vec4 value) { StoreValue(vectors_, name, value); }

Texture2D* Material::GetTexture(std::string_view name) const {
  const auto* v = FindValue(textures_, name);
  return v ? v->value.get() : nullptr;
}
void Material::SetTexture(std::string_view name, Texture2D* texture) { StoreValue(textures_, name, texture); }

bool Material::HasProperty(int id) const { return HasProperty(Shader::PropertyName(id)); }
Color Material::GetColor(int id) const { return GetColor(Shader::PropertyName(id)); }
void Material::SetColor(int id, Color value) {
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

void Material::Describe(FieldVisitor& v) {
  Field(v, "shader", shader_);
  Field(v, "colors", colors_);
  Field(v, "floats", floats_);
  Field(v, "vectors", vectors_);
  Field(v, "textures", textures_);
}

}  // namespace engine
