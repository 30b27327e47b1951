/*
 * Checks that a run is fully decided by its seed and its input, by comparing the complete logs of
 * separate runs as text. LogOfRun builds a runtime, plays a script into it for 90 frames and
 * returns what was logged. Chatter writes its random draws and the input it sees into that log and
 * spawns objects with random lifetimes, so a difference in drawing order, timing or input shows up
 * as different text.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"

namespace engine::test {
namespace {

// Lives a random while and says when it goes.
class Spark : public MonoBehaviour {
protected:
  void OnDestroy() override { Log::Info(fmt::format("{} out at {:.6f}", name(), Time::timeAsDouble())); }
};

// Logs the random draws and the input it sees every frame, and spawns sparks that destroy
// themselves after a random delay.
class Chatter : public MonoBehaviour {
protected:
  void Update() override {
    Random& random = Random::Shared();
    const int roll = random.Range(0, 1000);
    const float jitter = random.Range(-1.0f, 1.0f);
    const Vec3 mouse = Input::mousePosition();
    // Nine significant digits are enough to tell any two different floats apart, so a difference
    // in the last bit of the jitter still changes the line.
    Log::Info(fmt::format("{} roll {} jitter {:.9g} mouse {:.3f},{:.3f} held {} touches {} space {}",
                          Time::frameCount(), roll, jitter, mouse.x, mouse.y, Input::GetMouseButton(0),
                          Input::touchCount(), Input::GetKeyDown(KeyCode::Space)));
    if (Input::GetMouseButtonDown(0)) Log::Warning("<color=#FFEB04>down</color>");
    // About one frame in five takes this branch. It makes one more draw from the same generator,
    // so the rolls of later frames depend on which frames spawned a spark.
    if (roll < 200) {
      GameObject* spark = GameObject::Create(fmt::format("spark{}", sparks_++));
      spark->AddComponent<Spark>();
      Object::Destroy(spark, random.Range(0.0f, 0.5f));
    }
  }

private:
  int sparks_ = 0;
};

ScriptedInput Script() {
  return ScriptedInput()
      .PointerDown(5, 540, 400)
      .Drag(20, 40, 100, 300, 900, 310)
      .KeyPress(50, KeyCode::Space)
      .PointerMove(60, 10, 20);
}

// One whole run; every log line with its level.
std::string LogOfRun(std::uint64_t seed, ScriptedInput script) {
  auto log = std::make_shared<CaptureSink>();
  // The sink is added before the runtime exists and removed after the inner block has destroyed
  // it, so lines from start-up and shutdown are compared too.
  Log::AddSink(log);
  {
    RuntimeOptions options;
    options.contentDir = PIXELWAY_TEST_DATA_DIR "/core";
    options.storeSettings = false;
    options.seed = seed;
    Runtime runtime(options);
    runtime.SetInputSource(std::make_unique<ScriptedInput>(std::move(script)));
    GameObject::Create("chatter")->AddComponent<Chatter>();
    runtime.Run(90);
  }
  Log::RemoveSink(log);
  std::string text;
  for (const auto& e : log->Entries()) text += std::string(LogLevelName(e.level)) + " " + e.text + "\n";
  return text;
}

TEST(Determinism, SameSeedAndInputGiveTheSameLogByteForByte) {
  const std::string first = LogOfRun(7, Script());
  const std::string second = LogOfRun(7, Script());
  EXPECT_EQ(first, second);
  // Two logs that lack these events would also be equal, so this and the next checks make sure
  // that the press, a dying spark and the space key really took part.
  EXPECT_NE(first.find("warning <color=#FFEB04>down</color>"), std::string::npos);
  EXPECT_NE(first.find("out at"), std::string::npos);
  EXPECT_NE(first.find("space true"), std::string::npos);
}

TEST(Determinism, SeedAndInputEachChangeTheRun) {
  const std::string base = LogOfRun(7, Script());
  // Each comparison changes one thing only, the seed here and the script below, so each is shown
  // to matter by itself.
  EXPECT_NE(LogOfRun(8, Script()), base);
  EXPECT_NE(LogOfRun(7, Script().PointerMove(70, 1, 1)), base);
}

}  // namespace
}  // namespace engine::test
