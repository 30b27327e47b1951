// Window templates carry the UI components and their authored fields.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Templates are written as real files under a temporary content root, so the tests go through the
// same loading by path as game content. The captured log shows what the loader complained about.
class UiTemplateTest : public ::testing::Test {
protected:
  UiTemplateTest() {
    // The test's name is part of the folder name, so two tests of this fixture do not write into
    // each other's files.
    content_ = fs::temp_directory_path() /
               ("pixelway_ui_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // An output stream does not create folders, so the ones the tests write into must exist first.
    fs::create_directories(content_ / "Resources" / "UI");
    fs::create_directories(content_ / "Resources" / "Materials");
    Resources::SetContentRoot(content_);
    Log::AddSink(log_);
  }
  ~UiTemplateTest() override {
    Log::RemoveSink(log_);
    fs::remove_all(content_);
  }
  // The stream is a temporary and closes at the end of the statement, so the file is complete on
  // disk before a test loads it.
  void Write(const std::string& path, const std::string& text) { std::ofstream(content_ / "Resources" / path) << text; }

  UiTestScene scene;
  fs::path content_;
  std::shared_ptr<CaptureSink> log_ = std::make_shared<CaptureSink>();
};

TEST_F(UiTemplateTest, AWindowTemplateLoadsItsControlsAndLaysThemOutUnderTheCanvas) {
  Write("UI/Main.json", R"({
    "name": "Main", "rect": true,
    "transform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "components": [{"type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": true}],
    "children": [
      {"name": "Play", "rect": true,
       "transform": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [0, 300], "sizeDelta": [400, 150]},
       "components": [{"type": "Image", "color": "#FF0000", "fillAmount": 0.25},
                      {"type": "Button", "interactable": true, "targetGraphic": {"path": "Play"}}],
       "children": [
         {"name": "Label", "rect": true,
          "components": [{"type": "Text", "text": "Level {0}", "fontSize": 48, "alignment": 4, "raycastTarget": false}]}
       ]}
    ]})");
  GameObject* window = Instantiate(Resources::LoadTemplate("UI/Main"), scene.canvas->transform());
  ASSERT_NE(window, nullptr);
  // Problems are logged with the template's path, so its absence from the log means that the
  // fields were read without complaint.
  EXPECT_FALSE(log_->Contains("UI/Main")) << log_->Text();

  auto* button = window->transform()->Find("Play")->gameObject()->GetComponent<Button>();
  ASSERT_NE(button, nullptr);
  auto* image = button->GetComponent<Image>();
  // The template names its target graphic by the path "Play", which has to be resolved to the
  // image on the created object.
  EXPECT_EQ(button->targetGraphic(), image);
  EXPECT_EQ(image->color(), Color::red);
  EXPECT_EQ(image->fillAmount(), 0.25f);
  auto* label = window->transform()->Find("Play/Label")->gameObject()->GetComponent<Text>();
  EXPECT_EQ(label->text(), "Level {0}");
  // The template stores the alignment as the number 4, which must map to this value.
  EXPECT_EQ(label->alignment(), TextAnchor::MiddleCenter);
  EXPECT_FALSE(label->raycastTarget());
  // The label has no group of its own; the 0.5 comes from the group on the window two levels up.
  EXPECT_EQ(CanvasGroup::AlphaFor(label->gameObject()), 0.5f);
  // Anchored to the bottom centre of the full-screen window.
  EXPECT_NEAR(button->transform()->position().x, 540.0f, 1e-3f);
  // The anchor is on the window's bottom edge, so the authored offset of 300 is also the height on
  // the screen.
  EXPECT_NEAR(button->transform()->position().y, 300.0f, 1e-3f);

  int clicks = 0;
  button->onClick += [&] { ++clicks; };
  ScriptedInput input;
  // The label does not take raycasts, so the press goes to the button's own image.
  input.PointerDown(1, 540.0f, 300.0f).PointerUp(2);
  scene.Play(input, 2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTemplateTest, ASpriteThatDoesNotLoadIsOneLineAndAGreyBoxThatKeepsWhiteLabelsReadable) {
  Write("UI/Main.json", R"({"name": "Main", "rect": true, "children": [
      {"name": "Go", "rect": true, "components": [{"type": "Image", "sprite": {"asset": "UI/Sprites/Nowhere"}}]},
      {"name": "Plain", "rect": true, "components": [{"type": "Image"}]}]})");
  GameObject* window = Instantiate(Resources::LoadTemplate("UI/Main"), scene.canvas->transform());
  ASSERT_NE(window, nullptr);
  // Exactly one entry: the missing sprite is reported once, and the image without a sprite adds
  // nothing.
  ASSERT_EQ(log_->Entries().size(), 1u) << log_->Text();
  EXPECT_TRUE(log_->Contains("no resource \"UI/Sprites/Nowhere\"")) << log_->Text();

  const Sprite* shown = window->transform()->Find("Go")->gameObject()->GetComponent<Image>()->sprite();
  ASSERT_NE(shown, nullptr) << "no plain white box";
  // A borrowed pointer: the texture belongs to the sprite, which the image in the window shows.
  const Texture2D* texture = shown->texture.get();
  ASSERT_NE(texture, nullptr);
  const Color middle = texture->GetPixel(texture->width() / 2, texture->height() / 2);
  const Color edge = texture->GetPixel(0, 0);
  // Mid-grey: a white label on it stands out by about half the range in every channel.
  EXPECT_NEAR(middle.r, 0.5f, 0.01f);
  // Equal channels make it a grey and not a tint.
  EXPECT_EQ(middle.r, middle.g);
  EXPECT_LT(edge.r, middle.r) << "a darker border";
  EXPECT_EQ(window->transform()->Find("Plain")->gameObject()->GetComponent<Image>()->sprite(), nullptr)
      << "an image that names no sprite stays a plain box";
}

TEST_F(UiTemplateTest, RenderersTakeMaterialRecordsAndBadFieldsAreReportedWithTheirFile) {
  // The cutoff height is given as text where a number belongs. The load must report that field and
  // still keep the shader and the colour.
  Write("Materials/Dissolve.json", R"({"type": "Material", "shader": "Dissolve",
    "colors": [{"name": "_Albedo", "value": [4, 4, 4, 4]}], "floats": [{"name": "_CutoffHeight", "value": "high"}]})");
  Write("UI/Cube.json", R"({"name": "Cube",
    "components": [{"type": "MeshRenderer", "materials": [{"asset": "Materials/Dissolve"}]}]})");
  // The template object is inspected directly, without making an instance of it.
  GameObject* cube = Resources::LoadTemplate("UI/Cube");
  ASSERT_NE(cube, nullptr);
  const Material* material = cube->GetComponent<MeshRenderer>()->sharedMaterial();
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->shader(), "Dissolve");
  // Components above 1 must come through unchanged; clamping them to 1 would fail here.
  EXPECT_EQ(material->GetColor("_Albedo"), (Color{4, 4, 4, 4}));
  // The message has to name the material's file, not the cube template that refers to it, so that
  // the bad field can be found.
  EXPECT_TRUE(log_->Contains("Dissolve.json")) << log_->Text();
  EXPECT_TRUE(log_->Contains("value")) << log_->Text();
}

}  // namespace
}  // namespace engine
