/*
 * Waits for start-up loading to finish, then places either a chosen test level or the level of the
 * stored counter. Awake() hooks the completion call, and OnResourceComplete() picks the mode and
 * hooks the matching reaction to counter changes. In counter mode each change runs
 * OnLevelChange(), which swaps the pooled copy held in curLevel_ for the one TakeLevel() finds.
 */
#include "game/resources/SceneManager.h"

#include <fmt/format.h>

#include "engine/core/FieldVisitor.h"
#include "engine/math/Color.h"
#include "game/core/Extend.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/gameplay/Level.h"
#include "game/resources/ObjectPool.h"
#include "game/resources/ResourceCollection.h"

namespace ORLEQ::Manager {

void SceneManager::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "levels", levels);
  engine::Field(v, "testLevelIndex", testLevelIndex);
}

void SceneManager::Awake() {
  MonoSingleton::Awake();
  // A loader that is not the singleton's instance stops here, so it never hooks completion and
  // places no second level.
  if (Existing() != this) return;
  // The collection and the level counter outlive scenes: their calls belong to this loader and go
  // with it.
  ResourceCollection::Instance().RegistOnCompleteAction({this, &SceneManager::OnResourceComplete});
}

Level* SceneManager::curLevel() const { return curLevel_.get(); }

bool SceneManager::PlaysTestLevel() {
  const std::optional<int>& editorTestLevel = Kept().editorTestLevel;
  const SceneManager* placed = Existing();
  // An override of 0 defers to the scene: with testLevelIndex 2 the result is true, with 0 it is
  // false. Without an override it is false whatever the scene says.
  return editorTestLevel && (*editorTestLevel != 0 || (placed && placed->testLevelIndex != 0));
}

Level* SceneManager::CurrentLevel() {
  SceneManager* placed = Existing();
  return placed ? placed->curLevel() : nullptr;
}

std::vector<std::string> SceneManager::GetLevels() const {
  std::vector<std::string> names{"None"};
  // A template that did not load keeps its place, so a position in this list equals the
  // testLevelIndex value. For templates A, (not loaded), C the list is None, A, Missing, C, and 3
  // still means C.
  for (const auto& level : levels) names.push_back(level ? level->gameObject()->name() : std::string("Missing"));
  return names;
}

int SceneManager::LoadedTemplates() const {
  int count = 0;
  for (const auto& level : levels) count += level ? 1 : 0;
  return count;
}

void SceneManager::OnResourceComplete() {
  // A broken template file has already been named by the scene's loader; it is skipped here.
  if (LoadedTemplates() == 0) {
    Extend::Error("SceneManager: the scene lists no level template that loaded; no level can be placed");
    return;
  }
  const int n = static_cast<int>(levels.size());
  if (const std::optional<int>& editorTestLevel = Kept().editorTestLevel) {
    const int index = *editorTestLevel != 0 ? *editorTestLevel : testLevelIndex;
    // The index counts from 1, so n itself is allowed: with 3 templates, 3 means levels[2]. Index
    // 0 passes too and falls through to the counter's levels below.
    if (index < 0 || index > n) {
      Extend::Error(fmt::format("SceneManager: test level {0} is not among the {1} level templates", index, n));
      return;
    }
    if (index != 0) {
      if (!levels[index - 1]) {
        Extend::Error(fmt::format("SceneManager: test level {0} did not load", index));
        return;
      }
      curLevel_ = ObjectPool::Instance().Instantiate<Level>(levels[index - 1].get());
      // In test mode a counter change only switches the game to Ready; the placed test level
      // stays.
      LevelManager::Instance().RegistOnLevelChangeAction(
          [](int) { GameManager::Instance()->Switch(GameState::Ready); });
      Level* placed = curLevel_.get();
      const std::string text = placed ? placed->gameObject()->name() + " (Level)" : std::string("null");
      Extend::Log(Extend::Colorful(fmt::format("进入测试关卡 => {0}", text), engine::Color::cyan));
      return;
    }
  }
  LevelManager::Instance().RegistOnLevelChangeAction({this, &SceneManager::OnLevelChange});
}

void SceneManager::OnLevelChange(int level) {
  GameManager::Instance()->Switch(GameState::Pause);
  if (Level* old = curLevel_.get()) ObjectPool::Instance().Destory(old);
  // Emptied before the next copy is made, so curLevel() cannot return the level just given back.
  curLevel_.Reset();
  curLevel_ = TakeLevel(level);
  GameManager::Instance()->Switch(GameState::Ready);
}

Level* SceneManager::TakeLevel(int level) {
  // A damaged settings file can hold a negative counter, which would index before the list.
  if (level < 0) {
    Extend::Error(fmt::format("SceneManager: stored level {0} is negative; placing level 0", level));
    level = 0;
  }
  const int n = static_cast<int>(levels.size());
  for (int k = 0; k < n; ++k) {
    // Starts at the counter's slot and tries each template at most once, wrapping at the end. With
    // 3 templates and level 7 the order is 1, 2, 0.
    if (const Level* source = levels[(level + k) % n].get()) return ObjectPool::Instance().Instantiate<Level>(source);
  }
  return nullptr;
}

}  // namespace ORLEQ::Manager
