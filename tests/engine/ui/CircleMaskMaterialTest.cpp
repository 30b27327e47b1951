// The guide mask's material: a darkening tint with a see-through circle, as made in code and as
// shipped in the content.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/render/RenderClasses.h"
#include "engine/ui/CircleMaskMaterial.h"
#include "tests/support/RuntimeTest.h"

namespace engine {
namespace {

class CircleMaskMaterialTest : public test::RuntimeTest {
protected:
  // The render classes are registered ahead of the base set-up, so the runtime starts with them
  // already in place.
  void SetUp() override {
    RegisterRenderClasses();
    RuntimeTest::SetUp();
  }
};

TEST_F(CircleMaskMaterialTest, TheHoleIsClearToItsRimAndTheRestIsTinted) {
  std::unique_ptr<Material> material = CircleMaskMaterial::Create();
  EXPECT_EQ(material->shader(), CircleMaskMaterial::kShader);
  material->SetVector(CircleMaskMaterial::kCenter, {100, -200, 0, 0});
  material->SetFloat(CircleMaskMaterial::kSlider, 50);
  EXPECT_EQ(CircleMaskMaterial::Opacity(*material, {100, -200}), 0.0f);
  // The slider acts as the radius. This point is (30, 40) from the centre, exactly 50 away, and
  // the rim still counts as clear; the next is 51 away and has the full tint.
  EXPECT_EQ(CircleMaskMaterial::Opacity(*material, {130, -160}), 0.0f) << "on the rim";
  EXPECT_FLOAT_EQ(CircleMaskMaterial::Opacity(*material, {151, -200}), 0.7f);
}

TEST_F(CircleMaskMaterialTest, TheShippedGuideMaskIsThatMaterial) {
  const Material* shipped = Resources::Load<Material>("UI/GuideMask");
  ASSERT_NE(shipped, nullptr);
  EXPECT_EQ(shipped->shader(), CircleMaskMaterial::kShader);
  EXPECT_TRUE(shipped->HasVector(CircleMaskMaterial::kCenter));
  EXPECT_TRUE(shipped->HasFloat(CircleMaskMaterial::kSlider));
  // Holds as long as the shipped centre and slider leave (300, 300) outside the hole, so a change
  // to that content can fail here.
  EXPECT_FLOAT_EQ(CircleMaskMaterial::Opacity(*shipped, {300, 300}), 0.7f);
  EXPECT_EQ(ErrorCount(), 0);
}

}  // namespace
}  // namespace engine
