#pragma once
// UiFrameworkTest: a fresh runtime over the test content in tests/data/ui (window templates under
// Resources/UI), the log captured, and a UI root "[UI]" with an overlay canvas and one child of its
// own; and the test windows, which journal their hooks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiClasses.h"
#include "game/ui/framework/UIComponent.h"
#include "game/ui/framework/UIControlAttribute.h"
#include "game/ui/framework/UiFrameworkClasses.h"
#include "tests/support/RuntimeTest.h"

namespace ui_test {

using Journal = std::vector<std::string>;
inline Journal& Hooks() {
  static Journal journal;
  return journal;
}

// The controls of the "UI/Main" template; public so that tests can read what was bound.
class MainPanelProp : public ORLEQ::UIFramework::UIComponent {
public:
  engine::Ref<engine::RectTransform> rootRect;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Image> titleImage;  // the title object has a text and no image
  engine::Ref<engine::Button> start;
  engine::Ref<engine::RectTransform> buttonRoot;

protected:
  void DescribeControls(ORLEQ::UIFramework::UIControlBinder& binder) override {
    binder.Control("rootRect", rootRect, UIControlAttribute(""));
    binder.Control("title", title, UIControlAttribute("Top/Title"));
    binder.Control("titleImage", titleImage, UIControlAttribute("Top/Title"));
    binder.Control("start", start, UIControlAttribute("Start"));
    binder.Control("buttonRoot", buttonRoot, UIControlAttribute("ButtonRoot", true));
  }
};

// Journals "<name>.<hook>" for Awake, OnEnter and OnExit.
template <class Prop> class JournalingWindow : public Prop {
public:
  void Awake() override {
    Prop::Awake();
    Hooks().push_back(Name() + ".Awake");
  }
  void OnEnter() override { Hooks().push_back(Name() + ".OnEnter"); }
  void OnExit() override { Hooks().push_back(Name() + ".OnExit"); }

private:
  std::string Name() const { return this->ToString(); }
};

class MainPanel : public JournalingWindow<MainPanelProp> {};

class ShopPanelProp : public ORLEQ::UIFramework::UIComponent {
public:
  engine::Ref<engine::RectTransform> row1;
  engine::Ref<engine::RectTransform> row2;

protected:
  void DescribeControls(ORLEQ::UIFramework::UIControlBinder& binder) override {
    binder.Control("row1", row1, UIControlAttribute("Rows/Row1", true));
    binder.Control("row2", row2, UIControlAttribute("Rows/Row2", true));
  }
};
class ShopPanel : public JournalingWindow<ShopPanelProp> {};

class BarePanelProp : public ORLEQ::UIFramework::UIComponent {
public:
  engine::Ref<engine::Image> image;

protected:
  void DescribeControls(ORLEQ::UIFramework::UIControlBinder& binder) override {
    binder.Control("image", image, UIControlAttribute(""));
  }
};
class BarePanel : public JournalingWindow<BarePanelProp> {};

// Windows declared with other templates or records, each a class of its own.
class HomePanel : public JournalingWindow<MainPanelProp> {};
class SecondMainPanel : public JournalingWindow<MainPanelProp> {};
class GhostPanel : public JournalingWindow<MainPanelProp> {};
class NonePanel : public JournalingWindow<MainPanelProp> {};

// A window whose control class also declares a path that its template lacks.
class BrokenPanelProp : public MainPanelProp {
public:
  engine::Ref<engine::Text> subtitle;

protected:
  void DescribeControls(ORLEQ::UIFramework::UIControlBinder& binder) override {
    MainPanelProp::DescribeControls(binder);
    binder.Control("subtitle", subtitle, UIControlAttribute("Top/Subtitle"));
  }
};
class BrokenPanel : public JournalingWindow<BrokenPanelProp> {};

class UiFrameworkTest : public engine::test::RuntimeTest {
protected:
  void SetUp() override {
    Hooks().clear();
    engine::RegisterUiClasses();
    RegisterUiFrameworkClasses();
    RuntimeTest::SetUp();
    uiRoot_ = engine::GameObject::Create("[UI]", true);
    uiRoot_->AddComponent<engine::Canvas>();
    engine::GameObject::Create("Background", true)->transform()->SetParent(uiRoot_->transform(), false);
  }
  engine::RuntimeOptions Options() const override {
    engine::RuntimeOptions options = RuntimeTest::Options();
    options.contentDir = PIXELWAY_TEST_DATA_DIR "/ui";
    return options;
  }

  // The names of the UI root's children, in drawing order.
  std::vector<std::string> RootChildren() const {
    std::vector<std::string> names;
    for (const engine::Transform* child : uiRoot_->transform()->children()) names.push_back(child->name());
    return names;
  }

  engine::GameObject* uiRoot_ = nullptr;
};

}  // namespace ui_test
