#pragma once
// Material: the named values a renderer or a UI graphic is drawn with — colours, floats, vectors and
// textures, keyed by shader property name ("_Color", "_Albedo", "_CutoffHeight", "_MainTex").
//
// A material loaded from a record or set on a renderer is shared by everyone who uses it; a
// renderer's `material()` makes a per-renderer copy on first access (see Renderer.h). A copy shares
// its source's values until either of them writes, and keeps one colour of its own beside them, so
// the thousands of copies that differ from their source by a colour alone (pooled cubes) cost
// little. The main colour is the "_Color" value and the main texture the "_MainTex" value. Reading
// a value the material does not have gives the type's zero (black, 0) and changes nothing; Has*()
// tells.
//
// Record form ("type": "Material"):
//   {"type": "Material", "shader": "Dissolve",
//    "colors": [{"name": "_Albedo", "value": [4, 4, 4, 4]}], "floats": [{"name": "_CutoffHeight", "value": 2}],
//    "vectors": [{"name": "_Center", "value": [0, 0, 0, 0]}],
//    "textures": [{"name": "_MainTex", "value": {"asset": "Textures/Car"}}]}

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

class FieldVisitor;

template <class T> struct MaterialValue {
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
  ~Material() override;
  // A copy of `source`'s shader and values, named "<name> (Instance)".
  static std::unique_ptr<Material> InstanceOf(const Material& source);
  // Replaces this material's shader and values with `source`'s.
  void CopyPropertiesFromMaterial(const Material& source);

  const std::string& shader() const { return values_->shader; }
  void SetShader(std::string shaderName) { Own().shader = std::move(shaderName); }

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

  void Describe(FieldVisitor& visitor) override;

private:
  // The shader and the values, in the order they were first set; shared by a material and its
  // copies (counted by `owners`) until one of them writes.
  struct Values {
    int owners = 1;
    std::string shader = "Standard";
    std::vector<MaterialValue<Color>> colors;
    std::vector<MaterialValue<float>> floats;
    std::vector<MaterialValue<Vec4>> vectors;
    std::vector<MaterialValue<Ref<Texture2D>>> textures;
  };

  Material(Values* shared, std::uint32_t ownColorSlot, Color ownColor);
  // The values for writing: this material's alone from then on, its own colour folded in.
  Values& Own();
  void Release();
  // Index + 1 in the colours of the value named so, 0 for none.
  std::uint32_t ColorSlot(std::string_view name) const;

  friend class Renderer;
  Values* values_;
  // The renderer whose own copy this is (its handle's index); 0 for none.
  std::uint32_t owner_ = 0;
  // While the values are shared: the colour at slot ownColorSlot_ (index + 1; 0 for none) reads
  // ownColor_ in this material only.
  std::uint32_t ownColorSlot_ = 0;
  Color ownColor_;
};

}  // namespace engine
