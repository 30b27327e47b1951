// Pictures loaded by path: their size comes from the file's header at once, their pixels on
// first use, and a file that turns out broken then is one error line, never a crash.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Resources.h"
#include "tests/support/ModelFiles.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/TempDir.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

class TextureLoadTest : public RuntimeTest {
protected:
  void SetUp() override {
    fs::create_directories(dir_.path() / "Resources");
    RuntimeTest::SetUp();
  }
  RuntimeOptions Options() const override {
    RuntimeOptions options = RuntimeTest::Options();
    options.contentDir = dir_.path();
    return options;
  }
  fs::path File(const std::string& name) const { return dir_.path() / "Resources" / name; }
  // A 3 x 2 picture: red, green, blue over white, grey, half-transparent black.
  void WritePicture(const std::string& name) const {
    ASSERT_TRUE(WritePng(File(name), 3, 2,
                         {{255, 0, 0, 255},
                          {0, 255, 0, 255},
                          {0, 0, 255, 255},
                          {255, 255, 255, 255},
                          {128, 128, 128, 255},
                          {0, 0, 0, 128}}));
  }

  TempDir dir_;
};

TEST_F(TextureLoadTest, SizeAtOnceAndPixelsOnFirstUseBottomRowFirst) {
  WritePicture("Picture.png");
  const Texture2D* texture = Resources::LoadTexture("Picture");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 3);
  EXPECT_EQ(texture->height(), 2);
  const Sprite* sprite = Resources::LoadSprite("Picture");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->rect.width, 3.0f);
  // Row 0 is the file's bottom row.
  EXPECT_EQ(texture->pixels().size(), 6u);
  EXPECT_EQ(texture->GetPixel(0, 0).ToColor32(), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(texture->GetPixel(2, 0).ToColor32(), (Color32{0, 0, 0, 128}));
  EXPECT_EQ(texture->GetPixel(0, 1).ToColor32(), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(texture->GetPixel(2, 1).ToColor32(), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

TEST_F(TextureLoadTest, BrokenBodyIsOneErrorLineOnFirstUseAndTheTextureStaysWhole) {
  WritePicture("Cut.png");
  // The header (signature and IHDR) survives; the picture data does not.
  fs::resize_file(File("Cut.png"), 40);
  Texture2D* texture = Resources::LoadTexture("Cut");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 3);
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();

  EXPECT_EQ(texture->GetPixel(1, 1).ToColor32(), (Color32{0, 0, 0, 255}));
  texture->SetPixel(2, 1, Color::white);
  EXPECT_EQ(texture->pixels().size(), 6u);
  EXPECT_EQ(ErrorCount(), 1) << log_->Text();
  EXPECT_TRUE(Logged("Cut.png: not a readable image")) << log_->Text();
}

TEST_F(TextureLoadTest, FileThatIsNoPictureIsOneErrorLineAndNoTexture) {
  WriteText(File("Text.png"), "not an image");
  EXPECT_EQ(Resources::LoadTexture("Text"), nullptr);
  EXPECT_EQ(Resources::LoadSprite("Text"), nullptr);
  EXPECT_EQ(ErrorCount(), 1) << log_->Text();
  EXPECT_TRUE(Logged("Text.png: not a readable image")) << log_->Text();
}

}  // namespace
}  // namespace engine::test
