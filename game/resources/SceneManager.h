#pragma once
// SceneManager: places the level of the stored level counter once start-up loading is complete and
// swaps it on every change of the counter. Levels are pooled copies of the templates in `levels`,
// played in order and from the first again after the last.
//
// A test level stands in for the counter only when the program runs as the editor would
// (SetEditorTestLevel, the `--test-level` flag); every other run ignores `testLevelIndex`.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RuntimeState.h"
#include "game/core/MonoSingleton.h"

class Level;

namespace ORLEQ::Manager {

class SceneManager : public MonoSingleton<SceneManager> {
public:
  std::vector<engine::Ref<Level>> levels;
  // 0: no test level; k ≥ 1: the k-th template of `levels`.
  int testLevelIndex = 0;

  // The placed level, or none.
  Level* curLevel() const;
  // The live loader's placed level; none (and no loader made) when the scene has no loader.
  static Level* CurrentLevel();
  // "None", then the name of every template in order (the choice list for `testLevelIndex`).
  std::vector<std::string> GetLevels() const;

  // Runs the game as the editor would: the test level is honoured. `index` ≥ 1 replaces the
  // scene's testLevelIndex; 0 keeps it. Cleared with std::nullopt.
  static void SetEditorTestLevel(std::optional<int> index) { Kept().editorTestLevel = index; }
  // Whether this run plays a test level in place of the counter's levels.
  static bool PlaysTestLevel();

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;

private:
  void OnResourceComplete();
  void OnLevelChange(int level);
  // A pooled copy of the template for counter `level`, or of the next template that loaded.
  Level* TakeLevel(int level);
  int LoadedTemplates() const;

  // The runtime's choice: set once the runtime is made.
  struct State {
    std::optional<int> editorTestLevel;
  };
  static State& Kept() { return engine::RuntimeState::Get<State>(); }

  engine::Ref<Level> curLevel_;
};

}  // namespace ORLEQ::Manager
