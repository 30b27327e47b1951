/*
 * Runs the window manager end to end: tests declare window classes with a template path, call
 * Initialize, and then inspect the registered windows, the children of the UI root, the hook
 * journal and the log. Initialize makes the windows in class-name order, binds their controls,
 * runs their Awake and files them under a key built from the template root's name, after which the
 * queued callbacks run. Declarations therefore have to precede Initialize, and so must any change
 * to the UI root. The journal and the captured log are shared by all steps of a test, so the order
 * of calls decides what they hold.
 */
#include "game/ui/framework/UIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/ui/framework/UI.h"
#include "game/ui/framework/UIDataManager.h"
#include "game/ui/framework/WinAttribute.h"
#include "tests/game/ui/framework/UiFrameworkTest.h"

namespace ui_test {
namespace {

using ORLEQ::Manager::UIDataManager;
using ORLEQ::Manager::UIManager;
using ORLEQ::UIFramework::WinEnum;
using ORLEQ::UIFramework::WinType;

// Attaches a declaration to the class T under its class name, with the window kind fixed to
// Normal. Initialize works from these declarations, and the class name given here decides the
// window's place in the creation order.
template <class T> void Declare(const char* name, WinEnum winEnum, const char* path) {
  WinAttribute::Register<T>(name, WinAttribute(winEnum, path, WinType::Normal));
}

class UIManagerTest : public UiFrameworkTest {};

TEST_F(UIManagerTest, WindowsAreMadeInTheOrderOfTheirClassNamesAsTheLastChildrenOfTheRoot) {
  // Declared out of alphabetical order: the class names' order is what counts.
  Declare<ShopPanel>("ShopPanel", WinEnum::Upgrade, "UI/Shop");
  Declare<MainPanel>("MainPanel", WinEnum::Main, "UI/Main");
  UIManager::Instance().Initialize();

  // "MainPanel" sorts before "ShopPanel", so its Awake is journaled first although it was declared
  // second.
  EXPECT_EQ(Hooks(), (Journal{"MainPanel.Awake", "ShopPanel.Awake"}));
  // Later windows come later under the root, so they draw on top; copies keep the template's name.
  EXPECT_EQ(RootChildren(), (std::vector<std::string>{"Background", "Main", "Shop"}));
  MainPanel* main = UIManager::Instance().Get<MainPanel>();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->gameObject()->transform()->parent(), uiRoot_->transform());
  EXPECT_EQ(main->transform(), main->gameObject()->transform());
  // Local values are kept under the root.
  EXPECT_EQ(main->rootRect->anchoredPosition(), engine::Vec2(0, 40));
  EXPECT_NE(UIManager::Instance().Get<ShopPanel>(), nullptr);
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

// Its set-up makes the GameManager, whose own set-up initialises the window registry.
class GameMakingPanel : public JournalingWindow<MainPanelProp> {
public:
  // The GameManager is made before the base Awake, so the nested initialisation starts while this
  // window is still being set up and is not yet registered. That is the hardest moment for the
  // registry: starting over here would make this window a second time.
  void Awake() override {
    ORLEQ::Manager::GameManager::Instance();
    JournalingWindow::Awake();
  }
};

TEST_F(UIManagerTest, AWindowWhoseSetUpInitialisesTheRegistryAgainIsStillMadeOnceLikeEveryOther) {
  Declare<GameMakingPanel>("GameMakingPanel", WinEnum::Main, "UI/Main");
  Declare<ShopPanel>("ShopPanel", WinEnum::Upgrade, "UI/Shop");
  UIManager::Instance().Initialize();

  EXPECT_EQ(RootChildren(), (std::vector<std::string>{"Background", "Main", "Shop"}));
  // The template's root object is Main, so the key is "MainPanel" and not the class name. The
  // lookup therefore goes by string, and the cast proves which class was filed there.
  EXPECT_NE(dynamic_cast<GameMakingPanel*>(UIManager::Instance().Get("MainPanel")), nullptr);
  // A second pass over the declarations would have tried to file the same keys again and left this
  // line in the log.
  EXPECT_FALSE(log_->Contains("UI has contained")) << log_->Text();
}

TEST_F(UIManagerTest, TheKeyIsTheRootObjectsNameFollowedByPanel) {
  Declare<MainPanel>("MainPanel", WinEnum::Main, "UI/Main");
  UIManager::Instance().Initialize();
  // The typed lookup uses the class name and the string lookup uses the key itself. Both succeed
  // here because the template root "Main" plus "Panel" equals the class name.
  EXPECT_NE(UIManager::Instance().Get<MainPanel>(), nullptr);
  EXPECT_NE(UIManager::Instance().Get("MainPanel"), nullptr);
  EXPECT_FALSE(log_->Contains("UI dont contains"));
}

TEST_F(UIManagerTest, ARootNamedOtherwiseIsRegisteredUnderItsOwnName) {
  // The same window with a template whose root object is named Home.
  Declare<MainPanel>("MainPanel", WinEnum::Main, "UI/Renamed/Main");
  UIManager::Instance().Initialize();

  // This lookup asks for "MainPanel" while the window is filed under "HomePanel", so it fails and
  // writes the single log line checked next. The call has to come before the log is counted.
  EXPECT_EQ(UIManager::Instance().Get<MainPanel>(), nullptr);
  ASSERT_EQ(log_->Entries().size(), 1u) << log_->Text();
  // A red line at information level, not an error.
  EXPECT_EQ(log_->Entries()[0].level, engine::LogLevel::Info);
  EXPECT_EQ(log_->Entries()[0].text, "<color=#FF0000>UI dont contains MainPanel</color>");
  EXPECT_NE(dynamic_cast<MainPanel*>(UIManager::Instance().Get("HomePanel")), nullptr);
}

TEST_F(UIManagerTest, ControlsBindByPathAndTheEmptyPathIsTheRoot) {
  Declare<MainPanel>("MainPanel", WinEnum::Main, "UI/Main");
  UIManager::Instance().Initialize();
  MainPanel* main = UIManager::Instance().Get<MainPanel>();
  ASSERT_NE(main, nullptr);

  // rootRect is declared with an empty path, which resolves to the window's own transform and not
  // to a child.
  EXPECT_EQ(main->rootRect.get(), main->transform());
  ASSERT_TRUE(main->title);
  EXPECT_EQ(main->title->text(), "Level {0}");
  EXPECT_EQ(main->title->gameObject()->transform()->parent()->name(), "Top");
  ASSERT_TRUE(main->start);
  EXPECT_EQ(main->start->gameObject()->name(), "Start");
  EXPECT_EQ(main->buttonRoot->gameObject()->name(), "ButtonRoot");
  // An object without a component of the field's kind leaves the field empty, silently.
  EXPECT_FALSE(main->titleImage);
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

TEST_F(UIManagerTest, APathThatFindsNothingLeavesTheFieldEmptyWithOneLineNamingWindowAndPath) {
  Declare<BrokenPanel>("BrokenPanel", WinEnum::Main, "UI/Main");
  UIManager::Instance().Initialize();

  // Exactly one error is asserted before entry 0 is read, so the line below is sure to exist and
  // to be the binding error. The base class's controls bind first, and the missing one is declared
  // last.
  ASSERT_EQ(ErrorCount(), 1) << log_->Text();
  const std::string& line = log_->Entries()[0].text;
  EXPECT_NE(line.find("BrokenPanel"), std::string::npos) << line;
  EXPECT_NE(line.find("\"Top/Subtitle\""), std::string::npos) << line;
  // The rest binds and the window is set up and registered as usual.
  auto* broken = dynamic_cast<BrokenPanel*>(UIManager::Instance().Get("MainPanel"));
  ASSERT_NE(broken, nullptr);
  EXPECT_FALSE(broken->subtitle);
  EXPECT_TRUE(broken->title);
  EXPECT_EQ(Hooks(), (Journal{"BrokenPanel.Awake"}));
}

TEST_F(UIManagerTest, MatchableColleationListsEachMatchableDeclarationOnceInRegistrationOrder) {
  Declare<MainPanel>("MainPanel", WinEnum::Main, "UI/Main");
  Declare<BarePanel>("BarePanel", WinEnum::Special, "UI/Bare");
  Declare<ShopPanel>("ShopPanel", WinEnum::Upgrade, "UI/Shop");
  UIManager::Instance().Initialize();
  auto* main = UIManager::Instance().Get<MainPanel>();
  auto* shop = UIManager::Instance().Get<ShopPanel>();
  ASSERT_NE(main, nullptr);
  ASSERT_NE(shop, nullptr);

  // MainPanel flags buttonRoot as matchable and ShopPanel flags row1 and row2, which gives three
  // entries in the order the windows were made. BarePanel is made before both and adds nothing,
  // since its one control carries no flag.
  EXPECT_EQ(UIManager::Instance().MatchableColleation(),
            (std::vector<engine::RectTransform*>{main->buttonRoot, shop->row1, shop->row2}));
  EXPECT_TRUE(UIManager::Instance().Get<BarePanel>()->MatchableList.empty());

  // A window may add controls it makes itself; a control whose object is gone drops out.
  main->MatchableList.emplace_back(main->rootRect.get());
  // Destroying at once, without waiting for a frame, lets the next call see row1 as gone. The list
  // is gathered anew: MainPanel now gives buttonRoot and the added rootRect, ShopPanel just row2.
  engine::Object::DestroyImmediate(shop->row1->gameObject());
  EXPECT_EQ(UIManager::Instance().MatchableColleation(),
            (std::vector<engine::RectTransform*>{main->buttonRoot, main->rootRect, shop->row2}));
}

TEST_F(UIManagerTest, AfterInitCallbacksRunInOrderOnceEveryWindowIsAwakeAndAtOnceAfterwards) {
  Declare<MainPanel>("MainPanel", WinEnum::Main, "UI/Main");
  Declare<ShopPanel>("ShopPanel", WinEnum::Upgrade, "UI/Shop");
  UIManager& manager = UIManager::Instance();
  // Registered before Initialize, the callbacks are held back; the empty journal below confirms
  // that neither has run yet.
  manager.RegistAfterUIIInitAction([] { Hooks().push_back("first"); });
  manager.RegistAfterUIIInitAction([] {
    // Every window is registered by now.
    Hooks().push_back(UIManager::Instance().Get<ShopPanel>() ? "second found ShopPanel" : "second");
  });
  EXPECT_TRUE(Hooks().empty());

  // The second callback looks up ShopPanel, the last window made. Finding it shows that callbacks
  // wait for the whole pass and not just for the first window.
  manager.Initialize();
  EXPECT_EQ(Hooks(), (Journal{"MainPanel.Awake", "ShopPanel.Awake", "first", "second found ShopPanel"}));

  Hooks().clear();
  // Initialisation is over, so the callback runs inside this call and the journal already holds
  // "late" on the next line.
  manager.RegistAfterUIIInitAction([] { Hooks().push_back("late"); });
  EXPECT_EQ(Hooks(), (Journal{"late"}));
}

TEST_F(UIManagerTest, AMissingTemplateLeavesAnEmptyUnregisteredWindowAndTheRestGoOn) {
  Declare<GhostPanel>("GhostPanel", WinEnum::Guide, "UI/Ghost");
  Declare<MainPanel>("MainPanel", WinEnum::Main, "UI/Main");
  UIManager::Instance().RegistAfterUIIInitAction([] { Hooks().push_back("after init"); });
  UIManager::Instance().Initialize();

  // "GhostPanel" sorts before "MainPanel", so the failure happens first and the later window
  // proves that the pass carries on.
  ASSERT_EQ(ErrorCount(), 1) << log_->Text();
  const std::string& line = log_->Entries()[0].text;
  EXPECT_NE(line.find("GhostPanel"), std::string::npos) << line;
  EXPECT_NE(line.find("\"UI/Ghost\""), std::string::npos) << line;
  // Its own set-up never ran; the next window and the callbacks did.
  EXPECT_EQ(Hooks(), (Journal{"MainPanel.Awake", "after init"}));
  EXPECT_EQ(RootChildren(), (std::vector<std::string>{"Background", "Main"}));
  // The failed lookup here is what writes the "UI dont contains GhostPanel" line that the next
  // check searches for.
  EXPECT_EQ(UIManager::Instance().Get<GhostPanel>(), nullptr);
  EXPECT_TRUE(log_->Contains("UI dont contains GhostPanel"));
}

TEST_F(UIManagerTest, ADeclarationWithIdentifierNoneIsMadeButFindsNoRecord) {
  Declare<NonePanel>("NonePanel", WinEnum::None, "UI/Main");
  UIManager::Instance().Initialize();

  // One cause gives two errors. No record is stored for the identifier None, so the lookup fails
  // first; the empty record it returns then leads to a template load with the path "".
  ASSERT_EQ(ErrorCount(), 2) << log_->Text();
  EXPECT_EQ(log_->Entries()[0].text, "ComMap dont contain NonePanel");
  // Without a record there is no template path.
  EXPECT_NE(log_->Entries()[1].text.find("NonePanel: no window template at \"\""), std::string::npos)
      << log_->Entries()[1].text;
  EXPECT_EQ(RootChildren(), (std::vector<std::string>{"Background"}));
}

TEST_F(UIManagerTest, ASecondWindowUnderTheSameKeyIsRefusedAndTheFirstStays) {
  Declare<MainPanel>("MainPanel", WinEnum::Main, "UI/Main");
  // Both templates have a root object named Main, so both windows ask for the key "MainPanel".
  // "MainPanel" sorts before "SecondMainPanel", which decides who gets it.
  Declare<SecondMainPanel>("SecondMainPanel", WinEnum::Complete, "UI/MainCopy");
  UIManager::Instance().Initialize();

  ASSERT_EQ(log_->Entries().size(), 1u) << log_->Text();
  // A red line at information level, not an error.
  EXPECT_EQ(log_->Entries()[0].level, engine::LogLevel::Info);
  EXPECT_EQ(log_->Entries()[0].text, "<color=#FF0000>UI has contained MainPanel</color>");
  MainPanel* main = UIManager::Instance().Get<MainPanel>();
  ASSERT_NE(main, nullptr);
  // Child 0 is Background, child 1 the first window and child 2 the refused one, so this
  // identifies the kept window although both copies are named Main.
  EXPECT_EQ(main->gameObject(), uiRoot_->transform()->GetChild(1)->gameObject());
  // The refused window was set up and its object stays under the root.
  EXPECT_EQ(Hooks(), (Journal{"MainPanel.Awake", "SecondMainPanel.Awake"}));
  EXPECT_EQ(RootChildren(), (std::vector<std::string>{"Background", "Main", "Main"}));
}

TEST_F(UIManagerTest, DestoryRemovesTheWindowItsRecordAndItsObject) {
  Declare<MainPanel>("MainPanel", WinEnum::Main, "UI/Main");
  UIManager& manager = UIManager::Instance();
  manager.Initialize();
  MainPanel* main = manager.Get<MainPanel>();
  ASSERT_NE(main, nullptr);
  // The reference turns false once the object is destroyed, which a raw pointer could not show.
  const engine::Ref<engine::GameObject> object(main->gameObject());

  manager.Destory<ShopPanel>();  // not registered: nothing
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();

  manager.Destory<MainPanel>();
  // The object's removal is checked after a full frame, so this test does not require it to vanish
  // within the Destory call.
  runtime_->Step();
  EXPECT_FALSE(object);
  EXPECT_EQ(manager.Get<MainPanel>(), nullptr);
  EXPECT_EQ(UIDataManager::Instance().GetUIData(main).path, "");
  EXPECT_TRUE(log_->Contains("ComMap dont contain MainPanel"));
  EXPECT_TRUE(manager.MatchableColleation().empty());
}

TEST_F(UIManagerTest, ShowAndHideSwitchTheObjectAndCallTheHooks) {
  Declare<MainPanel>("MainPanel", WinEnum::Main, "UI/Main");
  UIManager::Instance().Initialize();
  MainPanel* main = UIManager::Instance().Get<MainPanel>();
  ASSERT_NE(main, nullptr);
  // Drops the Awake entry left by Initialize, so that the journal below holds just the hooks of
  // Hide and Show.
  Hooks().clear();

  main->Hide();
  EXPECT_FALSE(main->gameObject()->activeSelf());
  main->Show();
  EXPECT_TRUE(main->gameObject()->activeInHierarchy());
  EXPECT_EQ(Hooks(), (Journal{"MainPanel.OnExit", "MainPanel.OnEnter"}));
}

TEST_F(UIManagerTest, WithoutTheUIRootTheErrorIsLoggedAndWindowsStandAtTheTop) {
  // The root has to be gone before Initialize, which is when new windows are given their parent.
  engine::Object::DestroyImmediate(uiRoot_);
  Declare<MainPanel>("MainPanel", WinEnum::Main, "UI/Main");
  UIManager::Instance().Initialize();

  // At least one entry is demanded, not exactly one: the first line must be the missing-root
  // error, and further lines may follow it.
  ASSERT_GE(log_->Entries().size(), 1u);
  EXPECT_EQ(log_->Entries()[0].text, "[UI] 不存在！");
  EXPECT_EQ(log_->Entries()[0].level, engine::LogLevel::Error);
  EXPECT_EQ(ORLEQ::UIFramework::UI::Root(), nullptr);
  MainPanel* main = UIManager::Instance().Get<MainPanel>();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->transform()->parent(), nullptr);
}

}  // namespace
}  // namespace ui_test
