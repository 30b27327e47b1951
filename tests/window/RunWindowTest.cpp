// The run as a player sees it: the test player and level on the shipped content, in a window.

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameManager.h"
#include "game/core/UpdateManager.h"
#include "game/resources/ResourceCollection.h"
#include "tests/support/PlaceObjects.h"
#include "tests/window/WindowTest.h"

namespace engine::test {
namespace {

using ORLEQ::Manager::GameManager;

class RunWindow : public WindowTest {
protected:
  RuntimeOptions Options() const override {
    RuntimeOptions options = WindowTest::Options();
    options.contentDir = PIXELWAY_CONTENT_DIR;
    return options;
  }
  // The test player and level, loaded through the game's own start-up, then Playing.
  void StartRun() {
    GameObject::Create("[UI]", true)->AddComponent<Canvas>();
    UpdateManager::Instance();
    PlaceObjects(PIXELWAY_TEST_DATA_DIR "/run/Player.json");
    PlaceObjects(PIXELWAY_TEST_DATA_DIR "/run/Level.json");
    bool loaded = false;
    ORLEQ::Manager::ResourceCollection::Instance().RegistOnCompleteAction([&] { loaded = true; });
    GameManager::Instance();
    for (int i = 0; i < 30 && !loaded; ++i) runtime_->Step();
    ASSERT_TRUE(loaded);
    GameManager::Instance()->Switch(GameState::Ready);
    GameManager::Instance()->Switch(GameState::Playing);
  }
};

constexpr Color32 kRoad{222, 222, 222, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

TEST_F(RunWindow, TheRoadAheadAndTheGatesWithTheirNumbers) {
  StartRun();
  if (HasFatalFailure()) return;
  runtime_->Run(20);
  const Picture p = Shot();
  // The road fills the bottom of the screen.
  EXPECT_TRUE(Shows(p, {0.1f, 0.0f, 0.9f, 0.2f}, kRoad, 0.95, 12));
  // The gate pair ahead: the blue muzzle gate left of the middle, the red range gate right of it,
  // each with its number in white.
  EXPECT_TRUE(Shows(p, {0.42f, 0.66f, 0.58f, 0.77f}, {70, 120, 200, 255}, 0.4, 40)) << "the blue gate";
  EXPECT_TRUE(Shows(p, {0.61f, 0.66f, 0.77f, 0.77f}, {190, 70, 60, 255}, 0.4, 40)) << "the red gate";
  EXPECT_TRUE(Shows(p, {0.45f, 0.71f, 0.55f, 0.75f}, kWhite, 0.05, 30)) << "\"+1\"";
  EXPECT_TRUE(Shows(p, {0.65f, 0.71f, 0.74f, 0.75f}, kWhite, 0.05, 30)) << "\"-3\"";
  EXPECT_LT(renderer_->stats().drawCalls, 100);
}

}  // namespace
}  // namespace engine::test
