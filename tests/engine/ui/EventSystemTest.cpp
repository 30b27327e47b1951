/*
 * Plays scripted pointer input through a UI scene on a 1080 x 1920 screen and checks which object
 * is hit, selected and clicked. A test places elements, records presses and releases by frame
 * number, and hands the script to Play, which also runs the given number of frames; Run then
 * continues the same script, so a test can look at the state between press and release. Positions
 * of elements are offsets from the canvas centre, while pointer positions are screen pixels
 * counted from the bottom left. The EventSystemTest cases share one button with a click counter,
 * and the HitTest cases build their own scenes and mostly ask for the hit list directly, without
 * running frames.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <ostream>

#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

// Records what the pointer handlers on its object receive.
class PointerProbe : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
  void OnPointerDown(PointerEventData& e) override { events.push_back("down@" + Where(e.position)); }
  void OnPointerUp(PointerEventData& e) override { events.push_back("up@" + Where(e.position)); }
  // Notes where the press began, not where the release happened, so a test that moves the pointer
  // in between can tell the two apart.
  void OnPointerClick(PointerEventData& e) override {
    events.push_back("click from " + Where(e.pressPosition) + " by " + e.pointerPress->name());
  }
  std::vector<std::string> events;

private:
  // Coordinates are cut to whole pixels, so 540.0 gives "540" and the expected strings stay short.
  static std::string Where(Vec2 p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); }
};

class EventSystemTest : public ::testing::Test {
protected:
  EventSystemTest() {
    button = scene.Add<Button>("Play", {0.0f, -600.0f}, {400.0f, 150.0f});
    // The image is what the raycast hits; the button reacts to hits on its object but has no area
    // of its own.
    button->gameObject()->AddComponent<Image>();
    button->onClick += [this] { ++clicks; };
  }

  UiTestScene scene;
  Button* button = nullptr;
  int clicks = 0;
};

// The button's centre on a 1080 x 1920 screen.
constexpr float kButtonX = 540.0f;
// The button sits 600 below the canvas centre: 1920 / 2 - 600 = 360. At 400 x 150 it covers x 340
// to 740 and y 285 to 435.
constexpr float kButtonY = 360.0f;

TEST_F(EventSystemTest, APressAndReleaseOnAButtonClicksAndSelectsIt) {
  ScriptedInput input;
  input.PointerDown(2, kButtonX, kButtonY).PointerUp(4);
  // Stops after frame 3, between the press in frame 2 and the release in frame 4, so the button is
  // seen while held down.
  scene.Play(input, 3);
  EXPECT_EQ(scene.events->currentSelectedGameObject(), button->gameObject());
  EXPECT_TRUE(button->isPressed());
  EXPECT_EQ(clicks, 0);
  scene.runtime().Run(2);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->isPressed());
  EXPECT_EQ(scene.events->currentSelectedGameObject(), button->gameObject());
}

// Behaviours see the press's selection in the frame of the press.
class SelectionWatcher : public MonoBehaviour {
public:
  bool sawSelectionOnPress = false;

protected:
  void Update() override {
    // The selected object's pointer becomes a bool here: true if something was selected when this
    // Update ran. The value is written in the press frame alone, so later frames cannot hide a
    // late selection.
    if (Input::GetMouseButtonDown(0)) sawSelectionOnPress = EventSystem::current()->currentSelectedGameObject();
  }
};

TEST_F(EventSystemTest, TheSelectionIsSetBeforeTheUpdatePassOfThePressFrame) {
  auto* watcher = GameObject::Create("Watcher")->AddComponent<SelectionWatcher>();
  ScriptedInput input;
  input.PointerDown(1, kButtonX, kButtonY).PointerUp(2);
  scene.Play(input, 2);
  // If the event system handled the press after the update pass, the watcher would have found no
  // selection and this would be false.
  EXPECT_TRUE(watcher->sawSelectionOnPress);
}

TEST_F(EventSystemTest, APressOnEmptyCanvasSelectsNothingAndClearsTheSelection) {
  // A raycast target but no control, drawn under the button.
  scene.Add("Background", {0.0f, 0.0f}, {1080.0f, 1920.0f})->transform()->SetAsFirstSibling();
  ScriptedInput input;
  input.PointerDown(1, kButtonX, kButtonY).PointerUp(2);
  // (100, 1800) lies outside the button, so this press lands on the background alone.
  input.PointerDown(4, 100.0f, 1800.0f).PointerUp(5);
  scene.Play(input, 2);
  // Confirms that the first tap selected something; otherwise the null check below would pass even
  // if nothing were ever cleared.
  ASSERT_EQ(scene.events->currentSelectedGameObject(), button->gameObject());
  scene.runtime().Run(3);
  EXPECT_EQ(scene.events->currentSelectedGameObject(), nullptr);
  EXPECT_EQ(clicks, 1);

  ScriptedInput outside;
  outside.PointerDown(1, 5.0f, 5.0f).PointerUp(1);
  scene.Play(outside, 1);
  EXPECT_EQ(scene.events->currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, AReleaseAwayFromThePressedButtonDoesNotClick) {
  ScriptedInput input;
  // The pointer ends at y 1500, far above the button's upper edge at 435. The release must not
  // click, but the selection made by the press stays.
  input.Drag(1, 4, kButtonX, kButtonY, kButtonX, 1500.0f);
  scene.Play(input, 6);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(scene.events->currentSelectedGameObject(), button->gameObject());
}

TEST_F(EventSystemTest, ATapWithinOneFrameClicks) {
  ScriptedInput input;
  // Press and release arrive in the same frame, so both have to be handled in that frame, press
  // first, or the tap would be lost.
  input.PointerDown(1, kButtonX, kButtonY).PointerUp(1);
  scene.Play(input, 1);
  EXPECT_EQ(clicks, 1);
}

struct BlockedCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table must not capture anything; they reach
  // the scene through the button they are given.
  void (*block)(Button*);
  bool selected;
};
// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const BlockedCase& c, std::ostream* out) { *out << c.name; }

class BlockedButton : public EventSystemTest, public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(BlockedButton, IsNeitherClickedNorWronglySelected) {
  // The block is applied before the first frame, so the press already meets it.
  GetParam().block(button);
  ScriptedInput input;
  input.PointerDown(1, kButtonX, kButtonY).PointerUp(2);
  scene.Play(input, 3);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(scene.events->currentSelectedGameObject() != nullptr, GetParam().selected);
}

// The case names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores, and they must be unique.
INSTANTIATE_TEST_SUITE_P(
    Blocks, BlockedButton,
    ::testing::Values(
        BlockedCase{"NotInteractable", [](Button* b) { b->SetInteractable(false); }, false},
        BlockedCase{"GroupNotInteractable",
                    [](Button* b) { b->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false); }, false},
        BlockedCase{"GroupBlocksNoRaycasts",
                    [](Button* b) { b->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, false},
        BlockedCase{"ImageIsNoRaycastTarget", [](Button* b) { b->GetComponent<Image>()->SetRaycastTarget(false); },
                    false},
        BlockedCase{"ObjectInactive", [](Button* b) { b->gameObject()->SetActive(false); }, false},
        BlockedCase{"CanvasWithoutRaycaster",
                    [](Button* b) { b->GetComponentInParent<GraphicRaycaster>()->SetEnabled(false); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, AGroupThatIgnoresItsParentsIsInteractableUnderABlockingOne) {
  auto* outer = scene.canvas->gameObject()->AddComponent<CanvasGroup>();
  outer->SetInteractable(false);
  // Without this flag the outer group's setting would reach the button and the tap would not
  // click.
  button->gameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
  ScriptedInput input;
  input.PointerDown(1, kButtonX, kButtonY).PointerUp(2);
  scene.Play(input, 2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, EventsGoToTheNearestHandlerAboveTheHitAndUpToThePressedObject) {
  auto* probe = button->gameObject()->AddComponent<PointerProbe>();
  // The label lies over the button's centre and takes the hit, but it has no pointer handlers, so
  // the events climb to the button's object, where the probe and the button both sit.
  auto* label = scene.Add<Text>("Label", {0.0f, 0.0f}, {300.0f, 100.0f}, button->transform());
  ScriptedInput input;
  input.PointerDown(1, kButtonX, kButtonY).PointerMove(2, kButtonX + 20.0f, kButtonY).PointerUp(3);
  scene.Play(input, 3);
  EXPECT_EQ(scene.events->RaycastAll({kButtonX, kButtonY}).front().gameObject.get(), label->gameObject());
  // The release is reported at x 560, where the pointer had moved, while the click still names the
  // press position and the object that was pressed.
  EXPECT_EQ(probe->events, (std::vector<std::string>{"down@540,360", "up@560,360", "click from 540,360 by Play"}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
  button->onClick += [this] { throw std::runtime_error("boom " + std::to_string(clicks)); };
  auto* probe = button->gameObject()->AddComponent<PointerProbe>();
  ScriptedInput input;
  input.PointerDown(1, kButtonX, kButtonY).PointerUp(2);
  scene.Play(input, 2);
  EXPECT_EQ(clicks, 1);
  // Down, up and click: the probe gets its click even though the button's handler on the same
  // object threw during that click.
  EXPECT_EQ(probe->events.size(), 3u);
}

TEST(HitTest, ListsEveryElementUnderThePointTopmostFirst) {
  UiTestScene scene;
  Image* back = scene.Add("Back", {0.0f, 0.0f}, {800.0f, 800.0f});
  scene.Add("Child", {0.0f, 0.0f}, {200.0f, 200.0f}, back->transform());
  scene.Add("Front", {100.0f, 0.0f}, {400.0f, 400.0f});
  scene.Add("Elsewhere", {-400.0f, 800.0f}, {100.0f, 100.0f});

  auto names = [&](Vec2 p) {
    std::vector<std::string> out;
    for (const RaycastResult& r : scene.events->RaycastAll(p)) out.push_back(r.gameObject->name());
    return out;
  };
  // Front spans x 440 to 840 and is a later sibling than Back, so it comes first. Child is drawn
  // over its parent and so comes before it.
  EXPECT_EQ(names({540.0f, 960.0f}), (std::vector<std::string>{"Front", "Child", "Back"}));
  // Child and Front both begin at x 440, so at 300 just Back remains, which spans 140 to 940.
  EXPECT_EQ(names({300.0f, 960.0f}), (std::vector<std::string>{"Back"}));
  EXPECT_TRUE(names({1070.0f, 10.0f}).empty());

  // A later sibling is drawn over earlier ones; moving Back last puts it and its child on top.
  back->transform()->SetAsLastSibling();
  EXPECT_EQ(names({540.0f, 960.0f}), (std::vector<std::string>{"Child", "Back", "Front"}));
}

TEST(HitTest, AHigherSortingOrderCanvasIsOnTopWhateverItsPlace) {
  UiTestScene scene;
  scene.Add("Low", {0.0f, 0.0f}, {400.0f, 400.0f});
  GameObject* popupRoot = GameObject::Create("Popup", true);
  auto* popup = popupRoot->AddComponent<Canvas>();
  popupRoot->AddComponent<GraphicRaycaster>();
  popup->SetSortingOrder(10);
  GameObject* dialog = GameObject::Create("Dialog", true);
  dialog->transform()->SetParent(popupRoot->transform(), false);
  dialog->AddComponent<Image>();
  // Put the popup first among the roots: the sorting order still wins.
  popupRoot->transform()->SetAsFirstSibling();

  const auto hits = scene.events->RaycastAll({540.0f, 960.0f});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject->name(), "Dialog");
  EXPECT_EQ(hits[0].sortingOrder, 10);
  EXPECT_EQ(hits[1].gameObject->name(), "Low");
  // Dropping the order below the other canvas turns the result round, which shows that the number
  // decides and not the kind of canvas.
  popup->SetSortingOrder(-1);
  EXPECT_EQ(scene.events->RaycastAll({540.0f, 960.0f})[0].gameObject->name(), "Low");
}

TEST(HitTest, IsPointerOverGameObjectFollowsThePointer) {
  UiTestScene scene;
  scene.Add("Box", {0.0f, 0.0f}, {100.0f, 100.0f});
  ScriptedInput input;
  // The box covers x 490 to 590 and y 910 to 1010: the pointer is inside it in frame 1 and outside
  // in frame 2.
  input.PointerMove(1, 540.0f, 960.0f).PointerMove(2, 10.0f, 10.0f);
  scene.Play(input, 1);
  EXPECT_TRUE(scene.events->IsPointerOverGameObject());
  scene.runtime().Run(1);
  EXPECT_FALSE(scene.events->IsPointerOverGameObject());
}

}  // namespace
}  // namespace engine
