#pragma once
// Material: the named values a renderer or a UI graphic is drawn with — colours, floats, vectors and
// textures, keyed by shader property name ("_Color", "_Albedo", "_CutoffHeight", "_MainTex").
//
// A material loaded from a record or set on a renderer is shared by everyone who uses it; a
// renderer's `material()` makes a per-renderer copy on first access (see Renderer.h). The main
// colour is the "_Color" value and the main texture the "_MainTex" value. Reading a value the
// material does not have gives the type's zero (black, 0) and changes nothing; Has*() tells.
//
// Record form ("type": "Material"):
//   {"type": "Material", "shader": "Dissolve",
//    "colors": [{"name": "_Albedo", "value": [4, 4, 4, 4]}], "floats": [{"name": "_CutoffHeight", "value": 2}],
//    "vectors": [{"name": "_Center", "value": [0, 0, 0, 0]}],
//    "textures": [{"name": "_MainTex", "value": {"asset": "Textures/Car"}}]}

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

class FieldVisitor;

template <class T>
struct MaterialValue {
  std::string name;
  T value{};
  void Describe(FieldVisitor& visitor);
};

class Material : public ScriptableObject {
public:
  static constexpr std::string_view kMainColor = "_Color";
  static constexpr std::string_view kMainTexture = "_MainTex";

  // A material with a white main colour.
  Material();
  explicit Material(std::string shaderName);
  // A copy of `source`'s shader and values, named "<name> (Instance)".
  static std::unique_ptr<Material> InstanceOf(const Material& source);
  // Replaces this material's shader and values with `source`'s.
  void CopyPropertiesFromMaterial(const Material& source);

  const std::string& shader() const { return shader_; }
  void SetShader(std::string shaderName) { shader_ = std::move(shaderName); }

  Color color() const { return GetColor(kMainColor); }
  void SetColor(Color c) { SetColor(kMainColor, c); }
  Texture2D* mainTexture() const { return GetTexture(kMainTexture); }
  void SetMainTexture(Texture2D* texture) { SetTexture(kMainTexture, texture); }

  bool HasProperty(std::string_view name) const;
  bool HasColor(std::string_view name) const;
  bool HasFloat(std::string_view name) const;
  bool HasVector(std::string_view name) const;
  bool HasTexture(std::string_view name) const;

  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color value);
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  Vec4 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, Vec4 value);
  Texture2D* GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, Texture2D* texture);

  // The same by property id (Shader::PropertyToID).
  bool HasProperty(int id) const;
  Color GetColor(int id) const;
  void SetColor(int id, Color value);
  float GetFloat(int id) const;
  void SetFloat(int id, float value);
  Vec4 GetVector(int id) const;
  void SetVector(int id, Vec4 value);

  // Values in the order they were first set.
  const std::vector<MaterialValue<Color>>& colors() const { return colors_; }
  const std::vector<MaterialValue<float>>& floats() const { return floats_; }
  const std::vector<MaterialValue<Vec4>>& vectors() const { return vectors_; }

  void Describe(FieldVisitor& visitor) override;

private:
  std::string shader_ = "Standard";
  std::vector<MaterialValue<Color>> colors_;
  std::vector<MaterialValue<float>> floats_;
  std::vector<MaterialValue<Vec4>> vectors_;
  std::vector<MaterialValue<Ref<Texture2D>>> textures_;
};

}  // namespace engine
