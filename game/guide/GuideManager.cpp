#include "game/guide/GuideManager.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "game/core/CoroutineManager.h"
#include "game/core/Extend.h"
#include "game/core/PlayerPrefsHelp.h"
#include "game/core/ReadOnly.h"
#include "game/core/TimeHelp.h"
#include "game/core/XML.h"
#include "game/guide/Guide3DSystem.h"
#include "game/guide/GuidePanel.h"
#include "game/resources/SceneManager.h"
#include "game/ui/framework/UIManager.h"

namespace ORLEQ::Manager {

std::string GuideManager::GuideDataPath() {
  return (std::filesystem::path(engine::Application::streamingAssetsPath()) / "GuideXML.xml").string();
}

void GuideManager::Describe(engine::FieldVisitor& visitor) {
  MonoSingleton::Describe(visitor);
  engine::Field(visitor, "skip", skip, CNNameAttribute("跳过指引"));
}

void GuideManager::Awake() {
  MonoSingleton::Awake();
  if (Placed() != this) return;
  currentIndex = PlayerPrefsHelp::GetInt(GuideIndexKey, 0);
  if (currentIndex < 0) {
    Extend::ErrorLine("{0} holds {1}, which is no step; the tutorial starts from its first step", GuideIndexKey,
                      currentIndex);
    currentIndex = 0;
  }
  XML(GuideDataPath()).Read([this](pugi::xml_document& document) {
    // The helper keeps the declaration as a node: the steps hang under the document element.
    for (pugi::xml_node node : document.document_element().children())
      if (node.type() == pugi::node_element) infos.push_back(std::make_unique<GuideInfo>(GuideInfo::FromXml(node)));
  });
}

void GuideManager::Start() {
  // The tutorial teaches on the first level's own objects; a test level has none of them, and its
  // run must leave the stored progress for the real first level.
  if (skip || SceneManager::PlaysTestLevel() || currentIndex >= static_cast<int>(infos.size())) return;
  // The arrows' templates are read now rather than on the first world step, in the middle of play.
  for (const char* path : {Guide3DSystem::Arrow3DPath, Guide3DSystem::Arrow2DPath})
    Extend::Load<engine::GameObject>(path);
  engine::Ref<GuideManager> self(this);
  UIManager::Instance().RegistAfterUIIInitAction([self] {
    if (self) Coroutine::CoroutineManager::Instance().Start(self->StartGuide(self->currentIndex), self.get());
  });
}

bool GuideManager::TargetActive(GuideInfo& info) {
  if (!info.arrowTarget || !info.arrowTarget->activeInHierarchy())
    info.arrowTarget = engine::GameObject::Find(info.arrowTargetPath);
  return static_cast<bool>(info.arrowTarget);
}

IGuide* GuideManager::CurrentIGuide() const { return dynamic_cast<IGuide*>(currentGuide.get()); }

void GuideManager::SkipStep(int index, const std::string& why) {
  const GuideInfo& info = *infos[static_cast<std::size_t>(index)];
  Extend::ErrorLine("Guide step {0} (ID {1}, {2}, target \"{3}\"): {4}; skipped", index, info.ID,
                    GuideCompleteTypeName(info.completeType), info.arrowTargetPath, why);
  NextGuide(0.0f);
}

Coroutine::Routine GuideManager::StartGuide(int index) {
  // The task outlives nothing it does not check: the manager and the target are held by reference.
  const engine::Ref<GuideManager> self(this);
  if (index < 0 || index >= static_cast<int>(infos.size())) co_return;
  GuideInfo& info = *infos[static_cast<std::size_t>(index)];
  // Level objects are placed, and windows opened, after the file is read (and after a restart
  // resumes a step): the target is looked for each frame until it is active, for a bounded while.
  const float giveUpAt = engine::Time::time() + kTargetWaitSeconds;
  while (!TargetActive(info)) {
    if (engine::Time::time() >= giveUpAt) {
      SkipStep(index, "no active object has that name or path");
      co_return;
    }
    co_yield nullptr;
    if (!self) co_return;
  }
  if (info.completeType == GuideCompleteType::UIWorld && !info.arrowTarget->GetComponent<engine::RectTransform>()) {
    SkipStep(index, "a window step's target needs a rectangle");
    co_return;
  }
  if (info.controlByIGuide) {
    IGuide* guide = info.arrowTarget->GetComponent<IGuide>();
    if (!guide) {
      SkipStep(index, "the target has no IGuide to control its step");
      co_return;
    }
    currentGuide = dynamic_cast<engine::Component*>(guide);
    onGuideUIPause();
    onGuide3DPause();
    while (!CurrentIGuide()->UnlockCondition()) {
      co_yield nullptr;
      if (!self) co_return;
      if (!CurrentIGuide()) {
        SkipStep(index, "the target went away before its step was unlocked");
        co_return;
      }
    }
  }
  if (info.completeType == GuideCompleteType::UIWorld) {
    // Without its window the step cannot be shown; Get has said so, and the progress is kept.
    auto* panel = UIManager::Instance().Get<GuidePanel>();
    if (!panel) co_return;
    panel->ReceiveGuideInfo(info);
    if (lastType == GuideCompleteType::TDWorld) {
      onGuideUIResume();
      onGuide3DPause();
    } else if (info.controlByIGuide) {
      onGuideUIResume();
    }
  } else {
    Guide3DSystem::Instance().ReceiveGuideInfo(info);
    if (lastType == GuideCompleteType::UIWorld) {
      onGuide3DResume();
      onGuideUIPause();
    } else if (info.controlByIGuide) {
      onGuide3DResume();
    }
  }
  // A None step is run by the world presenter and hides the window like a world step, so it is
  // remembered as one: the next window step then shows the window again.
  lastType = info.completeType == GuideCompleteType::UIWorld ? GuideCompleteType::UIWorld : GuideCompleteType::TDWorld;
}

void GuideManager::NextGuide(float waitTime) {
  currentGuide.Reset();
  ++currentIndex;
  PlayerPrefsHelp::Save(GuideIndexKey, currentIndex);
  if (currentIndex < static_cast<int>(infos.size())) {
    engine::Ref<GuideManager> self(this);
    TimeHelp::Delay(
        this,
        [self] {
          if (self) Coroutine::CoroutineManager::Instance().Start(self->StartGuide(self->currentIndex), self.get());
        },
        waitTime);
  } else {
    onGuideFinish();
  }
}

void GuideManager::RegistOnGuideFinishAction(Action::CallbackType action) { onGuideFinish += std::move(action); }
void GuideManager::RegistOnGuideUIResumeAction(Action::CallbackType action) { onGuideUIResume += std::move(action); }
void GuideManager::RegistOnGuideUIPauseAction(Action::CallbackType action) { onGuideUIPause += std::move(action); }
void GuideManager::RegistOnGuide3DResumeAction(Action::CallbackType action) { onGuide3DResume += std::move(action); }
void GuideManager::RegistOnGuide3DPauseAction(Action::CallbackType action) { onGuide3DPause += std::move(action); }

void GuideManager::DeleteGuideKey() { PlayerPrefsHelp::DeleteKey(GuideIndexKey); }

}  // namespace ORLEQ::Manager
