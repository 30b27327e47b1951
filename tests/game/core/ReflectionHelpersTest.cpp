/*
 * Checks the reflection helpers against a handful of probe classes entered in the process-wide
 * class registry. The fixture registers them before each test; the tests then look classes up by
 * short name and pass the ClassInfo to the marker listing, the instance factory or the fragment
 * search. The order and the qualified names used at registration decide the expected results, so a
 * change there shifts several tests at once. The enumerator test uses none of the classes and
 * attaches its own markers.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/AttributeHelp.h"
#include "game/core/DLLExtend.h"
#include "game/core/ReflectionHelp.h"

namespace {

// kMarkerName has to spell the same text as the marker key in RegisterProbes: the listing test
// expects the classes registered under that key.
struct WindowMarker {
  static constexpr std::string_view kMarkerName = "Window";
  const char* title = "";
};

class PanelBase : public engine::Object {};
class MainPanel : public PanelBase {};
class PausePanel : public PanelBase {};
class Plain : public engine::Object {};
class IncomeUpgrade : public engine::Object {};
class HiddenWidget : public engine::MonoBehaviour {};
class EngineIncomeMeter : public engine::Object {};

enum class Screen { Main, Pause, Unmarked };

// The registry is process-wide: register once, in a fixed order.
void RegisterProbes() {
  // The initializer of a function-local static runs once, so later SetUp calls register nothing a
  // second time.
  static const bool done = [] {
    auto& r = engine::ClassRegistry::Instance();
    // Carries the marker and holds "Income" in its name, yet is expected in neither result because
    // its qualified name starts with "Engine.". It is registered first so that a search that
    // failed to step over it would return it.
    r.Register<EngineIncomeMeter>("EngineIncomeMeter", "Engine.EngineIncomeMeter", {{"Window", ""}});
    r.Register<PausePanel>("PausePanel", "", {{"Window", "Pause"}});
    r.Register<Plain>("Plain");
    r.Register<MainPanel>("MainPanel", "", {{"Window", "Main"}});
    r.Register<IncomeUpgrade>("IncomeUpgrade");
    r.Register<HiddenWidget>("HiddenWidget", "", {{"Window", ""}});
    return true;
  }();
  (void)done;
}

class ReflectionHelpersTest : public ::testing::Test {
protected:
  void SetUp() override { RegisterProbes(); }
  static const engine::ClassInfo* Info(std::string_view name) { return engine::ClassRegistry::Instance().Find(name); }
};

TEST_F(ReflectionHelpersTest, HandleListsMarkedGameClassesInDeclarationOrder) {
  std::vector<std::string> names;
  for (const engine::ClassInfo* info : AttributeHelp<WindowMarker>::Handle()) names.push_back(info->name);
  // Registration order, not alphabetical order: PausePanel was registered before MainPanel.
  EXPECT_EQ(names, (std::vector<std::string>{"PausePanel", "MainPanel", "HiddenWidget"}));

  EXPECT_TRUE(AttributeHelp<WindowMarker>::IsMyAttribute(Info("MainPanel")->markers));
  EXPECT_FALSE(AttributeHelp<WindowMarker>::IsMyAttribute(Info("Plain")->markers));
}

TEST_F(ReflectionHelpersTest, CreateInstanceMakesTheNamedClassOrNothing) {
  const auto panel = ReflectionHelp::CreateInstance<PanelBase>(Info("MainPanel"));
  EXPECT_NE(dynamic_cast<MainPanel*>(panel.get()), nullptr);

  EXPECT_EQ(ReflectionHelp::CreateInstance<PanelBase>(Info("Plain")), nullptr);              // no PanelBase
  EXPECT_EQ(ReflectionHelp::CreateInstance<engine::Object>(Info("HiddenWidget")), nullptr);  // needs an object
  EXPECT_EQ(ReflectionHelp::CreateInstance<PanelBase>(nullptr), nullptr);

  const auto made = AttributeHelp<WindowMarker>::Type2Obj(Info("PausePanel"));
  EXPECT_NE(dynamic_cast<PausePanel*>(made.get()), nullptr);
}

TEST_F(ReflectionHelpersTest, ConfigTypeIsTheFirstGameClassWhoseShortNameHoldsTheFragment) {
  const struct {
    const char* fragment;
    const char* expected;  // "": none
  } cases[] = {
      {"Income", "IncomeUpgrade"},  // EngineIncomeMeter comes first but is the engine's
      {"Panel", "PausePanel"},
      {"MainPanel", "MainPanel"},
      {"Nowhere", ""},
  };
  for (const auto& c : cases) {
    const engine::ClassInfo* found = DLLExtend::GetConfigTypeByAssembley(c.fragment);
    // A null result becomes "", which lets the "Nowhere" row share the comparison. "Panel" fits
    // two classes and gives PausePanel, the one registered first.
    EXPECT_EQ(found ? found->name : "", c.expected) << c.fragment;
  }
}

TEST_F(ReflectionHelpersTest, EnumeratorMarkersAreFoundByValue) {
  AttributeHelp<WindowMarker>::Attach(Screen::Main, WindowMarker{"主界面"});
  AttributeHelp<WindowMarker>::Attach(Screen::Pause, WindowMarker{"暂停"});

  ASSERT_NE(AttributeHelp<WindowMarker>::GetAttribute(Screen::Pause), nullptr);
  EXPECT_STREQ(AttributeHelp<WindowMarker>::GetAttribute(Screen::Pause)->title, "暂停");
  // Unmarked is never attached, so the lookup gives null rather than a default marker.
  EXPECT_EQ(AttributeHelp<WindowMarker>::GetAttribute(Screen::Unmarked), nullptr);
}

}  // namespace
