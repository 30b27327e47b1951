// Colour and fade tweens of materials, graphics and canvas groups.

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/tween/TweenTest.h"

namespace engine::test {
namespace {

using ColorTweenTest = TweenTest;

// Components above 1 would expose a tween that clamps colours to the 0 to 1 range.
constexpr Color kFlash{2.6f, 0.0f, 0.0f, 2.6f};
constexpr Color kBright{4.0f, 4.0f, 4.0f, 4.0f};

TEST_F(ColorTweenTest, NamedMaterialColourFlashesAndChainsBack) {
  Material* material = object_->AddComponent<MeshRenderer>()->material();
  material->SetColor("_Albedo", kBright);
  // The first tween finds the property by name and the second, started from the completion
  // callback, by id. Both must drive the same value.
  Tweens::Color(material, "_Albedo", kFlash, 0.1f).SetEase(Ease::Linear).OnComplete([material] {
    Tweens::Color(material, Shader::PropertyToID("_Albedo"), kBright, 0.1f);
  });
  // Three steps are half of the 0.1 seconds: red goes from 4 to 2.6 and stands at 3.3, green goes
  // from 4 to 0 and stands at 2.
  Step(3);
  const Color half = material->GetColor("_Albedo");
  EXPECT_NEAR(half.r, 3.3f, 1e-3f);
  EXPECT_NEAR(half.g, 2.0f, 1e-3f);
  EXPECT_NEAR(half.a, 3.3f, 1e-3f);
  Step(3);
  EXPECT_EQ(material->GetColor("_Albedo"), kFlash);
  Step(6);
  EXPECT_EQ(material->GetColor("_Albedo"), kBright);
  EXPECT_EQ(material->color(), Color::white);  // the main colour is another value
}

TEST_F(ColorTweenTest, MainMaterialColourAndAMissingColour) {
  Material material;
  material.SetName("Block");
  Tweens::Color(&material, Color::red, 0.1f);
  // A refused call still returns a Tween, but an inactive one, and logs the reason. The valid
  // tween started above must run on and reach red regardless.
  EXPECT_FALSE(Tweens::Color(&material, "_Albedo", kFlash, 0.1f).IsActive());
  EXPECT_TRUE(log_->Contains("Tweens.Color: material \"Block\" has no colour \"_Albedo\""));
  EXPECT_FALSE(Tweens::Color(&material, -7, kFlash, 0.1f).IsActive());
  EXPECT_TRUE(log_->Contains("Tweens.Color: no material property has the id -7"));
  Step(6);
  EXPECT_EQ(material.color(), Color::red);
  EXPECT_FALSE(material.HasColor("_Albedo"));
}

TEST_F(ColorTweenTest, AMaterialTweenEndsWithItsRenderer) {
  Material* material = object_->AddComponent<MeshRenderer>()->material();
  int completions = 0;
  const Tween tween = Tweens::Color(material, Color::red, 1.0f).OnComplete([&] { ++completions; });
  Step(10);
  Object::Destroy(object_);
  // Sixty more steps pass the tween's full second, so a completion that wrongly survived the
  // renderer would have been counted by now.
  Step(60);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(ColorTweenTest, GraphicsFadeTheirAlphaOnlyAndTakeWholeColours) {
  auto* image = GameObject::Create("Image", true)->AddComponent<Image>();
  auto* text = GameObject::Create("Text", true)->AddComponent<Text>();
  auto* group = GameObject::Create("Group", true)->AddComponent<CanvasGroup>();
  image->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
  text->SetColor({1.0f, 0.5f, 0.0f, 0.0f});
  Tweens::Fade(image, 0.0f, 0.3f);
  Tweens::Fade(text, 1.0f, 0.3f);
  Tweens::Fade(group, 0.0f, 0.3f).SetEase(Ease::Linear);
  // Nine of the eighteen steps: the linear fade from 1 to 0 stands at 0.5. The other two keep the
  // default ease and are checked at the end, where red, green and blue must be unchanged.
  Step(9);
  EXPECT_NEAR(group->alpha(), 0.5f, 1e-3f);
  Step(9);
  EXPECT_EQ(image->color(), (Color{0.2f, 0.4f, 0.6f, 0.0f}));
  EXPECT_EQ(text->color(), (Color{1.0f, 0.5f, 0.0f, 1.0f}));
  EXPECT_EQ(group->alpha(), 0.0f);

  Tweens::Color(image, Color::green, 0.3f);
  Step(18);
  EXPECT_EQ(image->color(), Color::green);
}

}  // namespace
}  // namespace engine::test
