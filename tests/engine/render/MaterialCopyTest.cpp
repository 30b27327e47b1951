// Copies of a material share their source's values until one side writes: every write must still
// reach the one material it was made on, whichever side makes it and in whatever order.

#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonFieldReader.h"
#include "engine/core/Runtime.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

// The source side of the tests: a material with two colours and one float set. Tests that need to
// write to a source build their own, so source_ keeps these starting values for the checks.
class MaterialCopyTest : public ::testing::Test {
protected:
  MaterialCopyTest() : runtime_(Options()) {
    source_.SetName("Pixel");
    source_.SetColor("_BaseColor", Color::white);
    source_.SetColor("_Emission", Color::black);
    source_.SetFloat("_Cutoff", 0.5f);
  }

  // Static because the constructor calls it in its initialiser list, before any member has been
  // built.
  static RuntimeOptions Options() {
    RuntimeOptions o;
    o.storeSettings = false;
    return o;
  }

  // Must stay declared above source_: members are built in this order and destroyed in reverse, so
  // the runtime is there for the material's whole life.
  Runtime runtime_;
  Material source_{"Lit"};
};

// What a reader sees of a material: the shader and every value named in the cases.
struct Seen {
  std::string shader;
  std::vector<Color> colors;
  std::vector<float> floats;
  // Tells a colour that was never set from one that was set to whatever GetColor returns for a
  // missing name.
  std::vector<bool> has;
  bool operator==(const Seen&) const = default;
};

// "_Rim" and "_CutoffHeight" are not set by the fixture. Reading them as well shows a write that
// adds a property, not just one that changes a value. A case that writes any other name needs it
// added here, or the comparison will miss it.
Seen Read(const Material& m) {
  Seen s{m.shader(), {}, {}, {}};
  for (const char* name : {"_BaseColor", "_Emission", "_Rim"}) {
    s.colors.push_back(m.GetColor(name));
    s.has.push_back(m.HasColor(name));
  }
  for (const char* name : {"_Cutoff", "_CutoffHeight"}) s.floats.push_back(m.GetFloat(name));
  return s;
}

// gtest uses this to print a failed comparison. It gives the shader only, so when colours or
// floats differ, the SCOPED_TRACE text is what tells which case failed.
std::ostream& operator<<(std::ostream& os, const Seen& s) { return os << "shader " << s.shader; }

// Runs each case's writes on a source and its instance, and again on two materials built
// separately, then expects both pairs to read the same.
TEST_F(MaterialCopyTest, WritesOnEitherSideReachOnlyThatMaterial) {
  using Write = std::function<void(Material & source, Material & copy)>;
  struct Case {
    const char* what;
    std::vector<Write> writes;
  };
  // The writes capture this by reference, so it has to outlive the cases table.
  const Color teal{0.0f, 0.5f, 0.5f, 1.0f};
  const std::vector<Case> cases = {
      {"the copy's colour", {[&](Material&, Material& c) { c.SetColor("_BaseColor", teal); }}},
      {"the copy's colour twice",
       {[&](Material&, Material& c) { c.SetColor("_BaseColor", teal); },
        [&](Material&, Material& c) { c.SetColor("_BaseColor", Color::red); }}},
      {"two colours of the copy",
       {[&](Material&, Material& c) { c.SetColor("_BaseColor", teal); },
        [&](Material&, Material& c) { c.SetColor("_Emission", Color::red); }}},
      {"a colour the source lacks", {[&](Material&, Material& c) { c.SetColor("_Rim", teal); }}},
      {"the copy's colour, then a float",
       {[&](Material&, Material& c) { c.SetColor("_BaseColor", teal); },
        [&](Material&, Material& c) { c.SetFloat("_CutoffHeight", 2.0f); }}},
      {"the copy's shader", {[&](Material&, Material& c) { c.SetShader("Dissolve"); }}},
      {"the source's colour after the copy's",
       {[&](Material&, Material& c) { c.SetColor("_BaseColor", teal); },
        [&](Material& s, Material&) { s.SetColor("_BaseColor", Color::blue); }}},
      {"the source's float and colour",
       {[&](Material& s, Material&) { s.SetFloat("_Cutoff", 0.1f); },
        [&](Material& s, Material&) { s.SetColor("_Emission", Color::red); }}},
      {"by property id", {[&](Material&, Material& c) { c.SetColor(Shader::PropertyToID("_BaseColor"), teal); }}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new source for each case: some cases write to the source, and those writes must not carry
    // over into the next case.
    Material source("Lit");
    source.CopyPropertiesFromMaterial(source_);
    // The reference: values written into materials that share nothing.
    Material plainSource("Lit"), plainCopy("Lit");
    for (const char* name : {"_BaseColor", "_Emission"}) {
      plainSource.SetColor(name, source_.GetColor(name));
      plainCopy.SetColor(name, source_.GetColor(name));
    }
    // Repeats the fixture's "_Cutoff" by hand; change one and the other has to follow.
    plainSource.SetFloat("_Cutoff", 0.5f);
    plainCopy.SetFloat("_Cutoff", 0.5f);
    std::unique_ptr<Material> copy = Material::InstanceOf(source);
    for (const Write& write : c.writes) {
      write(source, *copy);
      write(plainSource, plainCopy);
    }
    // Both sides are compared even when a case writes to just one, as the untouched side is where
    // a leaked write would show.
    EXPECT_EQ(Read(source), Read(plainSource));
    EXPECT_EQ(Read(*copy), Read(plainCopy));
    // A copy of the copy starts as the copy is now, and stays apart from it.
    std::unique_ptr<Material> second = Material::InstanceOf(*copy);
    EXPECT_EQ(Read(*second), Read(plainCopy));
    // No case uses green, so if this write reached the copy the next comparison would fail.
    second->SetColor("_BaseColor", Color::green);
    EXPECT_EQ(Read(*copy), Read(plainCopy));
  }
}

TEST_F(MaterialCopyTest, ACopyOutlivesItsSourceWithItsOwnColour) {
  auto source = std::make_unique<Material>("Lit");
  source->SetColor("_BaseColor", Color::white);
  std::unique_ptr<Material> copy = Material::InstanceOf(*source);
  copy->SetColor("_BaseColor", Color::red);
  // From here on the copy has to stand on its own, including for the float written next, which
  // must not cost it the red set earlier.
  source.reset();
  EXPECT_EQ(copy->GetColor("_BaseColor"), Color::red);
  copy->SetFloat("_Cutoff", 0.25f);
  EXPECT_EQ(copy->GetColor("_BaseColor"), Color::red);
  EXPECT_EQ(copy->GetFloat("_Cutoff"), 0.25f);
}

TEST_F(MaterialCopyTest, ACopyIsNamedAfterItsSource) {
  EXPECT_EQ(Material::InstanceOf(source_)->name(), "Pixel (Instance)");
}

TEST_F(MaterialCopyTest, LoadingIntoACopyLeavesTheSourceAlone) {
  std::unique_ptr<Material> copy = Material::InstanceOf(source_);
  copy->SetColor("_BaseColor", Color::red);
  std::vector<PendingRef> pending;
  // The record names a shader and one float but no colours, so the red written to the copy
  // beforehand must survive the load. The value is a whole number in the JSON and is read back as
  // 2.0f.
  const nlohmann::json record =
      nlohmann::json::parse(R"({"shader": "Dissolve", "floats": [{"name": "_Cutoff", "value": 2}]})");
  JsonFieldReader reader(record, "Materials/Copy.json", "", pending);
  reader.Read(*copy, "Material");
  EXPECT_EQ(reader.errors(), 0);
  EXPECT_EQ(copy->shader(), "Dissolve");
  EXPECT_EQ(copy->GetFloat("_Cutoff"), 2.0f);
  EXPECT_EQ(copy->GetColor("_BaseColor"), Color::red);
  EXPECT_EQ(source_.shader(), "Lit");
  EXPECT_EQ(source_.GetFloat("_Cutoff"), 0.5f);
  EXPECT_EQ(source_.GetColor("_BaseColor"), Color::white);
}

}  // namespace
}  // namespace engine
