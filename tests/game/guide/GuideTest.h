#pragma once
// GuideTest: a fresh runtime over the shipped content (the guide window, its mask material and the
// arrow templates), a UI root "[UI]" with an overlay canvas on a 1080 x 1920 screen, the update
// dispatcher, and a streaming-assets folder of the test's own where the guide file is written.
// Helpers make window targets (rectangles under the UI root), level targets, the player, and
// IGuide targets whose conditions the test switches.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsClasses.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiClasses.h"
#include "game/characters/SelfAnimClasses.h"
#include "game/core/CoreClasses.h"
#include "game/core/Tag.h"
#include "game/core/UpdateManager.h"
#include "game/guide/GuideClasses.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuidePanel.h"
#include "game/guide/IGuide.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UiFrameworkClasses.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/TempDir.h"

namespace guide_test {

// A target that controls its own step; the test switches its conditions.
class SwitchGuide : public engine::MonoBehaviour, public IGuide {
public:
  bool unlock = true;
  bool finish = false;
  int unlockChecks = 0;
  bool UnlockCondition() override {
    ++unlockChecks;
    return unlock;
  }
  bool FinishCondition() override { return finish; }
};

// One step element, its attribute texts as written.
struct GuideStep {
  std::string type;  // GuideCompleteType
  std::string target;
  std::string showBg;
  std::string dialog;
  std::string direction;
  std::string reach;
  std::string control;
};
// A window step (type 1) on `target`.
inline GuideStep WindowStep(std::string target, std::string showBg = "0", std::string dialog = "",
                            std::string direction = "0", std::string control = "0") {
  return {"1", std::move(target), std::move(showBg), std::move(dialog), std::move(direction), "0", std::move(control)};
}
// A world step (type 2, or `type`) on `target`.
inline GuideStep WorldStep(std::string target, std::string reach = "0", std::string control = "0",
                           std::string type = "2") {
  return {std::move(type), std::move(target), "0", "", "0", std::move(reach), std::move(control)};
}

class GuideTest : public engine::test::RuntimeTest {
protected:
  void SetUp() override {
    engine::RegisterCoreClasses();
    engine::RegisterPhysicsClasses();
    engine::RegisterUiClasses();
    RegisterCoreRuntimeClasses();
    RegisterUiFrameworkClasses();
    RegisterSelfAnimClasses();
    RegisterGuideClasses();
    RuntimeTest::SetUp();
    engine::Application::state().streamingAssetsPath = (dir_.path() / "StreamingAssets").string();
    std::filesystem::create_directories(dir_.path() / "StreamingAssets");
    uiRoot_ = engine::GameObject::Create("[UI]", true);
    uiRoot_->AddComponent<engine::Canvas>();
    UpdateManager::Instance();
  }

  engine::RuntimeOptions Options() const override {
    engine::RuntimeOptions options = RuntimeTest::Options();
    options.dataDir = dir_.path() / "data";
    return options;
  }

  static std::string Xml(const std::vector<GuideStep>& steps) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Data>\n";
    int id = 1;
    for (const GuideStep& s : steps) {
      text += "  <Step ID=\"" + std::to_string(id++) + "\" GuideCompleteType=\"" + s.type + "\" ShowMaskOrBg=\"" +
              s.showBg + "\" Dialog=\"" + s.dialog + "\" GuideDialogDirection=\"" + s.direction +
              "\" ArrowTargetPath=\"" + s.target + "\" ReachDistance=\"" + s.reach + "\" ControlByIGuide=\"" +
              s.control + "\"/>\n";
    }
    return text + "</Data>\n";
  }
  void WriteGuide(const std::string& text) {
    engine::test::WriteAll(ORLEQ::Manager::GuideManager::GuideDataPath(), text);
  }
  void WriteGuide(const std::vector<GuideStep>& steps) { WriteGuide(Xml(steps)); }

  // A rectangle under the UI root, its centre at the screen point `center`.
  engine::GameObject* WindowTarget(const std::string& name, engine::Vec2 center, engine::Vec2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, true);
    go->transform()->SetParent(uiRoot_->transform(), false);
    auto* rect = go->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(center - engine::Vec2(540.0f, 960.0f));
    return go;
  }
  engine::GameObject* WorldTarget(const std::string& name, engine::Vec3 position) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(position);
    return go;
  }
  engine::GameObject* Player(engine::Vec3 position = engine::Vec3(0.0f)) {
    engine::GameObject* go = engine::GameObject::Create("Car");
    go->SetTag(std::string(Tag::Player));
    go->transform()->SetPosition(position);
    return go;
  }

  // The manager placed before the windows are made, as in the game scene, then the windows.
  ORLEQ::Manager::GuideManager* StartGuideScene(bool skip = false) {
    engine::GameObject* holder = engine::GameObject::Create("GuideManager");
    auto* manager = holder->AddComponent<ORLEQ::Manager::GuideManager>();
    manager->skip = skip;
    ORLEQ::Manager::UIManager::Instance().Initialize();
    return manager;
  }
  GuidePanel* Panel() { return ORLEQ::Manager::UIManager::Instance().Get<GuidePanel>(); }

  void SetInput(engine::ScriptedInput input) {
    runtime_->SetInputSource(std::make_unique<engine::ScriptedInput>(std::move(input)));
  }

  engine::test::TempDir dir_;
  engine::GameObject* uiRoot_ = nullptr;
};

}  // namespace guide_test
