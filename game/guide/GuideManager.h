#pragma once
// GuideManager: the tutorial sequence. Reads the steps from "GuideXML.xml" in the streaming-assets
// folder when it is created, remembers under "GuideIndexKey" how many steps are done (so finished
// steps are never shown again, across restarts too), runs one step at a time and hands it to the
// guide window (window steps) or the world presenter (world steps), which call NextGuide when the
// step is finished.
//
// A target is looked up when the file is read and, when it is not active then (level objects and
// windows come later), again each frame once its step starts, for up to kTargetWaitSeconds of game
// time. A step whose target is still missing then, or lacks the IGuide its step asks for, cannot be
// presented: it is skipped with one error line and counts as done, so that one broken step does
// not hold the whole tutorial back.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "game/core/Routine.h"
#include "game/guide/GuideCompleteType.h"
#include "game/guide/GuideInfo.h"
#include "game/guide/IGuide.h"

namespace ORLEQ::Manager {

class GuideManager : public MonoSingleton<GuideManager> {
public:
  using Action = engine::Delegate<void()>;

  static constexpr const char* GuideIndexKey = "GuideIndexKey";
  // How long a step waits for its target to be placed or shown before it is skipped.
  static constexpr float kTargetWaitSeconds = 10.0f;
  // The streaming-assets folder joined with "GuideXML.xml".
  static std::string GuideDataPath();

  // The manager placed in the scene (or made by Instance()); nullptr when there is none, so that
  // a scene without a tutorial gets none by asking.
  static GuideManager* Placed() { return Existing(); }

  // Presents step `index` (a task of the task engine).
  Coroutine::Routine StartGuide(int index);
  // Closes the current step, stores the progress at once and starts the next step after
  // `waitTime` counted seconds; after the last step, runs the finish callbacks.
  void NextGuide(float waitTime = 0.0f);

  void RegistOnGuideFinishAction(Action::CallbackType action);
  void RegistOnGuideUIResumeAction(Action::CallbackType action);
  void RegistOnGuideUIPauseAction(Action::CallbackType action);
  void RegistOnGuide3DResumeAction(Action::CallbackType action);
  void RegistOnGuide3DPauseAction(Action::CallbackType action);
  // Forgets the progress: the tutorial starts from its first step at the next start of the game.
  void DeleteGuideKey();

  // The controlling target of the current step; nullptr when there is none (or it is gone).
  IGuide* CurrentIGuide() const;

  const std::vector<std::unique_ptr<GuideInfo>>& Infos() const { return infos; }
  int CurrentIndex() const { return currentIndex; }
  bool skip = false;

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;
  void Start() override;

private:
  // Whether the step's target is active, looking it up again when it is not.
  static bool TargetActive(GuideInfo& info);
  // Logs why step `index` cannot be presented and moves on to the next one.
  void SkipStep(int index, const std::string& why);

  std::vector<std::unique_ptr<GuideInfo>> infos;
  GuideCompleteType lastType = GuideCompleteType::None;
  int currentIndex = 0;
  Action onGuideFinish;
  Action onGuideUIResume;
  Action onGuideUIPause;
  Action onGuide3DResume;
  Action onGuide3DPause;
  // The component implementing the current step's IGuide, held by checked reference.
  engine::Ref<engine::Component> currentGuide;
};

}  // namespace ORLEQ::Manager
