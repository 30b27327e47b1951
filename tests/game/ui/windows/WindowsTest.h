#pragma once
// WindowsTest: the shipped game scene with its real windows, settings in memory, the log and the
// haptics captured, and helpers to tap the screen, read controls by path and step game time.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/services/Haptics.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/PlayerPrefsHelp.h"
#include "game/registry/GameClasses.h"
#include "game/ui/framework/UIManager.h"
#include "tests/support/RuntimeTest.h"

namespace windows_test {

using ORLEQ::Manager::GameManager;
using ORLEQ::Manager::LevelManager;
using ORLEQ::Manager::UIManager;

class WindowsTest : public engine::test::RuntimeTest {
protected:
  void SetUp() override {
    RegisterGameClasses();
    RuntimeTest::SetUp();
    engine::Haptics::Clear();
    // The shipped scene carries the tutorial; these cases are about the windows alone.
    PlayerPrefsHelp::Save("GuideIndexKey", 1000);
  }

  // Stores the level, then loads the game scene (which makes every window) and runs one frame.
  void StartGame(int level = 0) {
    if (level != 0) PlayerPrefsHelp::Save(LevelManager::LevelKey, level);
    ASSERT_TRUE(engine::Scenes::LoadBuildList());
    ASSERT_TRUE(engine::Scenes::LoadSceneNow(1));
    Step();
    // The scene's own start-up places the level and makes the game Ready; the cases start after it.
    for (int i = 0; i < 120 && GameManager::State() != GameState::Ready; ++i) Step();
  }

  template <class T> T* Window() {
    T* window = UIManager::Instance().Get<T>();
    EXPECT_NE(window, nullptr);
    return window;
  }

  // The object at `path` under a window's root; nullptr (a test failure) when there is none.
  template <class W> engine::GameObject* Control(W* window, const std::string& path) {
    if (!window) return nullptr;
    engine::Transform* found = window->transform()->Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found ? found->gameObject() : nullptr;
  }
  template <class W> std::string TextOf(W* window, const std::string& path) {
    engine::GameObject* go = Control(window, path);
    const engine::Text* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string("<no text>");
  }

  // A press at a screen point on the next frame and its release on the frame after.
  void Tap(engine::Vec2 point) {
    const int next = runtime_->frameCount() + 1;
    engine::ScriptedInput input;
    input.PointerDown(next, point.x, point.y).PointerUp(next + 1);
    runtime_->SetInputSource(std::make_unique<engine::ScriptedInput>(std::move(input)));
    Step(2);
  }
  // Taps the centre of an object of the overlay canvas (its world position is its screen point).
  void TapObject(const engine::GameObject* go) {
    ASSERT_NE(go, nullptr);
    ASSERT_TRUE(go->activeInHierarchy()) << go->name();
    const engine::Vec3 p = go->transform()->position();
    Tap({p.x, p.y});
  }

  // Runs frames until `seconds` of game time have passed.
  void Wait(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

}  // namespace windows_test
