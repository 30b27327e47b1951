/*
 * Exercises the static helpers of Extend in two groups. Text tags, logging, number parsing, layer
 * masks and texture copies run as plain tests, mostly from tables of inputs and expected results.
 * Helpers that work on game objects run under ExtendSceneTest, which registers the Marker
 * component and then starts a runtime. Those tests build a small hierarchy, call the helper and
 * look at names, positions or lifetime, stepping a frame where the effect is delayed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "game/core/Extend.h"
#include "tests/support/RuntimeTest.h"

namespace {

struct ColorCase {
  engine::Color color;
  const char* expected;
};

// Channels are scaled to 0..255 and written as two hex digits each: 171/255, 205/255 and 239/255
// give AB, CD and EF. The blue case has alpha 0 and still gives a plain six-digit tag.
TEST(ExtendColorful, WrapsTextInUpperCaseHexTagIgnoringAlpha) {
  const ColorCase cases[] = {
      {engine::Color::green, "<color=#00FF00>加载完成</color>"},
      {engine::Color::red, "<color=#FF0000>加载完成</color>"},
      {engine::Color::magenta, "<color=#FF00FF>加载完成</color>"},
      {engine::Color::cyan, "<color=#00FFFF>加载完成</color>"},
      {engine::Color::yellow, "<color=#FFEB04>加载完成</color>"},
      {engine::Color{0.0f, 0.0f, 1.0f, 0.0f}, "<color=#0000FF>加载完成</color>"},
      {engine::Color{171.0f / 255.0f, 205.0f / 255.0f, 239.0f / 255.0f}, "<color=#ABCDEF>加载完成</color>"},
  };
  for (const ColorCase& c : cases) { EXPECT_EQ(Extend::Colorful("加载完成", c.color), c.expected); }
}

TEST(ExtendColorful, NamedColourAndSizeTags) {
  EXPECT_EQ(Extend::Colorful("x", "orange"), "<color=orange>x</color>");
  EXPECT_EQ(Extend::Size("x", 24), "<size=24>x</size>");
}

TEST(ExtendLog, WritesEachLevelToEngineLogUnchanged) {
  auto sink = std::make_shared<engine::CaptureSink>();
  engine::Log::AddSink(sink);
  Extend::Log(Extend::Colorful("a", engine::Color::green));
  Extend::Warn("b");
  Extend::Error("c");
  // The sink is removed before the assertions, since a failed ASSERT leaves the test at once and
  // would keep it attached to the log.
  engine::Log::RemoveSink(sink);

  ASSERT_EQ(sink->Entries().size(), 3u);
  EXPECT_EQ(sink->Entries()[0].level, engine::LogLevel::Info);
  EXPECT_EQ(sink->Entries()[0].text, "<color=#00FF00>a</color>");
  EXPECT_EQ(sink->Entries()[1].level, engine::LogLevel::Warning);
  EXPECT_EQ(sink->Entries()[2].level, engine::LogLevel::Error);
  EXPECT_EQ(sink->Entries()[2].text, "c");
}

TEST(ExtendParse, IntGivesZeroUnlessTheWholeTextIsANumber) {
  const struct {
    const char* text;
    int expected;
  } cases[] = {
      {"12", 12},
      {" 7 ", 7},
      {"-3", -3},
      {"+4", 4},
      {"0", 0},
      {"12abc", 0},
      {"abc", 0},
      {"", 0},
      {"  ", 0},
      {"3.5", 0},
      {"+-1", 0},
      {"+", 0},
      {"2147483647", 2147483647},
      {"2147483648", 0},
      {"1 2", 0},
  };
  // Zero stands both for a real "0" and for text that does not parse, so a caller cannot tell them
  // apart. Blanks around the number are accepted but not inside it, and 2147483648, one above the
  // largest int, gives 0 instead of wrapping.
  for (const auto& c : cases) EXPECT_EQ(Extend::TryParseInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ExtendParse, FloatGivesZeroUnlessTheWholeTextIsAFiniteNumber) {
  const struct {
    const char* text;
    float expected;
  } cases[] = {
      {"3.5", 3.5f},  {"-0.25", -0.25f}, {"+2", 2.0f}, {"1e3", 1000.0f}, {" 8 ", 8.0f}, {".5", 0.5f},
      {"1.5x", 0.0f}, {"abc", 0.0f},     {"", 0.0f},   {"nan", 0.0f},    {"inf", 0.0f}, {"1e99", 0.0f},
  };
  // "nan" and "inf" count as failures although they name float values, and so does "1e99", which
  // is too large for a float.
  for (const auto& c : cases) EXPECT_EQ(Extend::TryParseFloat(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ExtendGetLayerValue, ListsSetLayersHighestFirst) {
  const struct {
    int mask;
    std::vector<int> expected;
  } cases[] = {
      {0, {}},
      {1, {0}},
      {(1 << 6) | (1 << 8), {8, 6}},
      {(1 << 5) | (1 << 7) | (1 << 9), {9, 7, 5}},
      // Layer 31 is the sign bit of the mask; it counts like any other layer.
      {static_cast<int>(0x80000001u), {31, 0}},
  };
  // For example, (1 << 6) | (1 << 8) is 320, and its set bits read from the top give {8, 6}.
  for (const auto& c : cases) EXPECT_EQ(Extend::GetLayerValue(c.mask), c.expected) << c.mask;
  // A mask of -1 has all 32 bits set, the sign bit included.
  EXPECT_EQ(Extend::GetLayerValue(-1).size(), 32u);
}

class Marker : public engine::MonoBehaviour {};

class ExtendSceneTest : public engine::test::RuntimeTest {
protected:
  void SetUp() override {
    // Only registered components are copied.
    engine::ClassRegistry::Instance().Register<Marker>("ExtendTestMarker");
    RuntimeTest::SetUp();
  }
};

// Copying a game object drops the "(Clone)" suffix, while copying through a component keeps it.
TEST_F(ExtendSceneTest, InstantiateKeepsTheNameOnlyForObjects) {
  engine::GameObject* source = engine::GameObject::Create("Bullet");
  auto* marker = source->AddComponent<Marker>();

  engine::GameObject* copy = Extend::Instantiate(source);
  EXPECT_EQ(copy->name(), "Bullet");

  engine::GameObject* placed = Extend::Instantiate(source, {1, 2, 3}, engine::kQuatIdentity);
  EXPECT_EQ(placed->name(), "Bullet");
  EXPECT_EQ(placed->transform()->position(), engine::Vec3(1, 2, 3));

  // Passing a component copies the object that holds it and returns the matching component on the
  // copy.
  Marker* copied = Extend::Instantiate(marker);
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, marker);
  EXPECT_EQ(copied->gameObject()->name(), "Bullet(Clone)");
}

// The parent sits at x = 10 and both children at x = 1. By default the world position is kept, so
// `world` stays at 1; with the UI flag the local position is kept, so `ui` ends at 10 + 1 = 11.
TEST_F(ExtendSceneTest, SetParentKeepsWorldPlacementUnlessUI) {
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  parent->transform()->SetPosition({10, 0, 0});
  engine::GameObject* world = engine::GameObject::Create("World");
  world->transform()->SetPosition({1, 0, 0});
  engine::GameObject* ui = engine::GameObject::Create("UI");
  ui->transform()->SetPosition({1, 0, 0});

  // The moved object itself is returned, which lets calls be chained.
  EXPECT_EQ(Extend::SetParent(world, parent->transform()), world);
  Extend::SetParent(ui, parent->transform(), true);

  EXPECT_EQ(world->transform()->position(), engine::Vec3(1, 0, 0));
  EXPECT_EQ(ui->transform()->localPosition(), engine::Vec3(1, 0, 0));
  EXPECT_EQ(ui->transform()->position(), engine::Vec3(11, 0, 0));
}

TEST_F(ExtendSceneTest, FindsComponentsByPathAndAmongChildren) {
  engine::GameObject* root = engine::GameObject::Create("Root");
  engine::GameObject* body = engine::GameObject::Create("Body");
  engine::GameObject* gun = engine::GameObject::Create("Gun");
  engine::GameObject* bare = engine::GameObject::Create("Bare");
  body->transform()->SetParent(root->transform());
  bare->transform()->SetParent(root->transform());
  gun->transform()->SetParent(body->transform());
  Marker* onGun = gun->AddComponent<Marker>();
  Marker* onBody = body->AddComponent<Marker>();

  EXPECT_EQ(Extend::GetComponent<Marker>(root, "Body/Gun"), onGun);
  // A path starts at the object of the component passed in, so from Body it is just "Gun".
  EXPECT_EQ(Extend::GetComponent<Marker>(onBody, "Gun"), onGun);
  EXPECT_EQ(Extend::GetComponent<Marker>(root, "Body/Missing"), nullptr);
  EXPECT_EQ(Extend::GetComponent<Marker>(onGun), onGun);
  // Only direct children are searched: the marker on Gun lies one level deeper and is left out,
  // and Bare adds no null entry.
  EXPECT_EQ(Extend::GetChildrenComponents<Marker>(root), std::vector<Marker*>{onBody});
  EXPECT_EQ(Extend::GetPath(gun), "Root/Body/Gun");
}

TEST_F(ExtendSceneTest, DestoryWaitsForTheEndOfTheFrameAndDontDestoryKeepsThroughLoads) {
  engine::GameObject* doomed = engine::GameObject::Create("Doomed");
  auto* marker = doomed->AddComponent<Marker>();
  engine::Ref<engine::GameObject> ref(doomed);
  engine::GameObject* kept = Extend::DontDestory(engine::GameObject::Create("Kept"));

  // Given a component, Destory takes its whole game object. The reference still holds until the
  // frame has been stepped.
  Extend::Destory(marker);
  EXPECT_TRUE(ref);
  runtime_->Step();
  EXPECT_FALSE(ref);
  EXPECT_TRUE(kept->IsPersistent());
}

// The offset from the screen centre is scaled by canvas size over screen size: x = 0 on a 1080
// wide screen gives (0 - 540) * 540 / 1080 = -270. For 1081 the half is cut to 540, so a point at
// 540 still maps to 0.
TEST_F(ExtendSceneTest, ScreenToUGUIScalesFromTheScreenCentreToTheCanvas) {
  auto* canvas = static_cast<engine::RectTransform*>(engine::GameObject::Create("Canvas", true)->transform());
  canvas->SetSizeDelta({540.0f, 960.0f});
  const struct {
    int width, height;
    engine::Vec2 screen;
    engine::Vec2 expected;
  } cases[] = {
      {1080, 1920, {540, 960}, {0, 0}},
      {1080, 1920, {0, 0}, {-270, -480}},
      {1080, 1920, {1080, 1920}, {270, 480}},
      {1081, 1921, {540, 960}, {0, 0}},  // whole-pixel halves
  };
  for (const auto& c : cases) {
    engine::Screen::SetResolution(c.width, c.height);
    EXPECT_EQ(Extend::ScreenToUGUI(c.screen, canvas), c.expected) << c.width << " " << c.screen.x;
  }
}

TEST_F(ExtendSceneTest, PointerIsOverUiWithoutAnEventSystemOrOnAGraphic) {
  // With no event system the answer is true wherever the point lies, so callers see the pointer as
  // blocked by the UI.
  EXPECT_TRUE(Extend::IsPointerOverUiObject({10, 10}));

  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  engine::GameObject* canvas = engine::GameObject::Create("Canvas", true);
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::GraphicRaycaster>();
  engine::GameObject* button = engine::GameObject::Create("Button", true);
  Extend::SetParent(button, canvas->transform(), true);
  auto* rect = static_cast<engine::RectTransform*>(button->transform());
  rect->SetSizeDelta({200, 100});
  button->AddComponent<engine::Image>();
  runtime_->Step();

  // The image is 200 by 100 around this point, so (10, 10) lies well outside it; the canvas
  // carries no graphic of its own to hit.
  const engine::Vec2 centre{540, 960};
  EXPECT_TRUE(Extend::IsPointerOverUiObject(centre));
  EXPECT_FALSE(Extend::IsPointerOverUiObject({10, 10}));
}

// The copy must match in size and pixels, and a null source gives null instead of failing.
TEST(ExtendTexture, CopiesEveryPixelAndNoneGivesNone) {
  engine::Texture2D source(2, 1);
  source.SetPixel(0, 0, engine::Color::red);
  source.SetPixel(1, 0, engine::Color::yellow);

  const auto copy = Extend::TextureToTexture2D(&source);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->width(), 2);
  EXPECT_EQ(copy->height(), 1);
  EXPECT_EQ(copy->pixels(), source.pixels());
  EXPECT_EQ(Extend::TextureToTexture2D(nullptr), nullptr);
}

}  // namespace
