// Subscribers of the game's longer-lived lists, each destroyed in the middle of a run before the
// event it listens to: the lists skip and drop them by their handle, whether or not they remove
// themselves. (Under the asan suite a call into one of them would stop the test.)

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "game/pixels/PixelPoolInit.h"
#include "tests/game/gameplay/RunTest.h"

namespace run_test {
namespace {

using SubscriberLifetimeTest = RunTest;

TEST_F(SubscriberLifetimeTest, EachSubscriberKindDestroyedMidRunIsSkippedByTheEventsItListensTo) {
  const struct {
    const char* name;
    std::function<engine::Object*()> subscriber;
    std::function<void()> event;
  } cases[] = {
      // Binds a member to the game states and never removes it.
      {"gun, on the game states", [] { return &PlayerGun(); },
       [] {
         Switch(GameState::Playing);
         Switch(GameState::Fail);
         Switch(GameState::Ready);
       }},
      // Binds a member to the player's pixel upgrades and never removes it.
      {"gun clock, on the player's pixel upgrades", [] { return Player::Instance()->gunBehaviour(); },
       [] { Player::Instance()->UpdateLevelPixel(1, PixelPieceTag::Gun); }},
      // Removes itself on its way out.
      {"cube pool, on the ready state",
       [this] {
         auto* pool = engine::GameObject::Create("Pool")->AddComponent<PixelPoolInit>();
         pool->prepareCount = 1;
         Step();  // its Start subscribes
         return pool;
       },
       [] { Switch(GameState::Ready); }},
  };
  Boot();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Object* subscriber = c.subscriber();
    ASSERT_NE(subscriber, nullptr);
    Switch(GameState::Playing);
    Step(5);
    engine::Object::DestroyImmediate(subscriber);
    c.event();
    Step(5);
  }
}

}  // namespace
}  // namespace run_test
