// The window's events as the game's input, closing the window, and the screenshot key.

#include <SDL.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/settings/Settings.h"
#include "game/core/ScreenShot.h"
#include "tests/window/WindowTest.h"

namespace engine::test {
namespace {

// Puts made-up SDL events in the queue and checks what the game sees of them through Input, the
// quit request and a saved screenshot. A test pushes an event, steps the runtime so that
// WindowInput takes it in, then reads the result. Press and release flags are read straight after
// the step that took the event, before another step can change them. Expected positions rest on
// the 540x960 window that WindowTest asks for.
class WindowInputTest : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    // A skip in the base SetUp returns only from that function, so without this check the next
    // line would use a null runtime_.
    if (IsSkipped()) return;
    // The window's own opening events (focus, the pointer entering) go before the test's.
    runtime_->Step();
    // Pumping first moves waiting system events into SDL's queue, where the flush can drop them; a
    // flush alone would miss those not yet gathered.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void Push(SDL_Event e) {
    e.common.timestamp = SDL_GetTicks();
    // SDL_PushEvent gives 1 when the event is queued, 0 when a filter drops it and a negative
    // number on failure. A failed ASSERT here leaves only Push, so the calling test carries on.
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  // SDL_Event is a union, so motion and button events each fill their own member. x and y are SDL
  // window coordinates, with y counted down from the top.
  SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = SDL_GetWindowID(window_->sdl());
      e.motion.x = x, e.motion.y = y;
    } else {
      e.button.windowID = SDL_GetWindowID(window_->sdl());
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = x, e.button.y = y;
    }
    return e;
  }
  SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = SDL_GetWindowID(window_->sdl());
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    return e;
  }
};

TEST_F(WindowInputTest, MouseIsThePrimaryPointerInPixelsFromTheBottomLeft) {
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
  runtime_->Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // SDL's y of 200 from the top becomes 960 - 200 = 760 from the bottom.
  EXPECT_EQ(Input::mousePosition(), glm::vec3(100.0f, 960.0f - 200.0f, 0.0f));
  ASSERT_EQ(Input::touchCount(), 1);

  Push(Mouse(SDL_MOUSEMOTION, 300, 200));
  runtime_->Step();
  EXPECT_TRUE(Input::GetMouseButton(0));
  // The button is still held, but the press itself is reported only in its own frame.
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition().x, 300.0f);

  Push(Mouse(SDL_MOUSEBUTTONUP, 300, 200));
  runtime_->Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(WindowInputTest, FingersAreTouchesAndTheFirstIsThePrimaryPointer) {
  SDL_Event down{};
  down.type = SDL_FINGERDOWN;
  down.tfinger.touchId = 1;
  down.tfinger.fingerId = 77;
  down.tfinger.x = 0.5f;
  down.tfinger.y = 0.25f;
  Push(down);
  SDL_Event second = down;
  second.tfinger.fingerId = 78;
  second.tfinger.x = 0.1f;
  Push(second);
  runtime_->Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "the first finger is the primary pointer";
  // Finger positions are fractions of the window from the top left: 0.5 * 540 = 270 and (1 - 0.25)
  // * 960 = 720. The second finger, at x 0.1 * 540 = 54, does not move the pointer.
  EXPECT_EQ(Input::mousePosition(), glm::vec3(270.0f, 720.0f, 0.0f));

  // Copied from the first finger's event, so it carries fingerId 77 and lifts that finger, not the
  // second.
  SDL_Event up = down;
  up.type = SDL_FINGERUP;
  Push(up);
  runtime_->Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  runtime_->Step();
  EXPECT_EQ(Input::touchCount(), 1) << "the second finger is still down";
}

TEST_F(WindowInputTest, KeysTheEngineKnowsReachTheKeyInput) {
  const std::pair<SDL_Keycode, KeyCode> keys[] = {{SDLK_p, KeyCode::P},
                                                  {SDLK_1, KeyCode::Alpha1},
                                                  {SDLK_SPACE, KeyCode::Space},
                                                  {SDLK_LEFT, KeyCode::LeftArrow},
                                                  {SDLK_F5, KeyCode::F5}};
  for (const auto& [sdl, key] : keys) {
    SCOPED_TRACE(static_cast<int>(key));
    // Each key is released before the next is pressed, so no pair starts with an earlier key held.
    Push(Key(SDL_KEYDOWN, sdl));
    runtime_->Step();
    EXPECT_TRUE(Input::GetKeyDown(key));
    Push(Key(SDL_KEYUP, sdl));
    runtime_->Step();
    EXPECT_TRUE(Input::GetKeyUp(key));
  }
  EXPECT_FALSE(WindowInput::KeyFor(SDLK_PRINTSCREEN).has_value());
}

TEST_F(WindowInputTest, AScriptPlaysInsteadOfThePlayer) {
  auto script = std::make_unique<ScriptedInput>();
  // Counted from the current frame because SetUp has already run one. The press is due on the
  // second step below, leaving the first to show that the window's own click is ignored.
  script->PointerDown(runtime_->frameCount() + 2, 10.0f, 20.0f);
  runtime_->SetInputSource(std::make_unique<WindowInput>(*window_, std::move(script)));
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
  runtime_->Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "the window's own pointer is not the player now";
  runtime_->Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), glm::vec3(10.0f, 20.0f, 0.0f));
}

class ClosingTheWindow : public WindowInputTest {
protected:
  RuntimeOptions Options() const override {
    RuntimeOptions options = WindowInputTest::Options();
    // The base options keep settings in memory; this test needs them written to a file it can
    // reopen.
    options.storeSettings = true;
    return options;
  }
};

TEST_F(ClosingTheWindow, EndsTheRunWithTheSettingsWritten) {
  Settings::Current()->SetInt("Level", 7);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  // 100 is only an upper limit. The count of 2 is SetUp's one step plus the frame that took the
  // quit event.
  runtime_->Run(100);
  EXPECT_TRUE(Application::quitRequested());
  EXPECT_EQ(runtime_->frameCount(), 2) << "the frame that saw the close was the last";
  const auto file = runtime_->dataDir() / "settings.db";
  // The path is read before the runtime is destroyed, and the file is reopened only afterwards, so
  // the 7 must come from disk.
  runtime_.reset();
  Settings reopened;
  ASSERT_TRUE(reopened.Open(file));
  EXPECT_EQ(reopened.GetInt("Level"), 7);
}

TEST_F(WindowInputTest, ScreenshotKeyWritesAPngOfTheFrame) {
  World::Current()->CreateGameObject("ScreenShot")->AddComponent<ScreenShot>();
  runtime_->Step();
  Push(Key(SDL_KEYDOWN, SDLK_p));
  runtime_->Step();
  const std::filesystem::path folder = ScreenShot::Folder();
  EXPECT_NE(folder.string().find("540x960"), std::string::npos) << folder;
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With the error code overload, a folder that does not exist gives an empty loop instead of an
  // exception, and the count below then fails with the folder's name.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) files.push_back(entry.path());
  ASSERT_EQ(files.size(), 1u) << folder;
  EXPECT_EQ(files[0].extension(), ".png");
  const auto picture = Picture::Load(files[0]);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->width(), 540);
  EXPECT_EQ(picture->height(), 960);
  EXPECT_TRUE(Logged("***截图成功:540x960_"));
}

}  // namespace
}  // namespace engine::test
