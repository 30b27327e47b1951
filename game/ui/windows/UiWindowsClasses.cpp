/*
 * Makes the classes of this module known by name. Windows go to WinAttribute together with their
 * enumerator and resource path; components and the action manager go to the engine's class
 * registry. Names and paths are plain strings, so the compiler does not notice when one no longer
 * matches its class or resource.
 */
#include "game/ui/windows/UiWindowsClasses.h"

#include "engine/core/ClassRegistry.h"
#include "game/ui/framework/WinAttribute.h"
#include "game/ui/windows/BezierPanel.h"
#include "game/ui/windows/BezierTween.h"
#include "game/ui/windows/CoinPanel.h"
#include "game/ui/windows/CoinTween.h"
#include "game/ui/windows/CoinTweenPanel.h"
#include "game/ui/windows/CompletePanel.h"
#include "game/ui/windows/FailPanel.h"
#include "game/ui/windows/LoadingPanel.h"
#include "game/ui/windows/MainPanel.h"
#include "game/ui/windows/PixelUpgradeBtn.h"
#include "game/ui/windows/PixelUpgradePanel.h"
#include "game/ui/windows/SettingPanel.h"
#include "game/ui/windows/SpecialActionManager.h"
#include "game/ui/windows/SpecialPanel.h"
#include "game/ui/windows/UpgradePanel.h"
#include "game/ui/windows/VibratorBtnUI.h"
#include "game/ui/windows/ZuTweenAnchorPosDriver.h"
#include "game/ui/windows/ZuTweenColorDriver.h"
#include "game/ui/windows/ZuTweenPositionDriver.h"
#include "game/ui/windows/ZuTweenRotationDriver.h"
#include "game/ui/windows/ZuTweenScaleDriver.h"

namespace {
using ORLEQ::UIFramework::WinEnum;
using ORLEQ::UIFramework::WinType;

// Keeps the window type in one place: each window registered through it is a Normal one. The
// class, name, enumerator and path in a call must belong to the same window, since nothing here
// compares them.
template <class T> void Window(const char* name, WinEnum winEnum, const char* path) {
  WinAttribute::Register<T>(name, WinAttribute(winEnum, path, WinType::Normal));
}
}  // namespace

// Call this before anything looks up one of these classes by name. A new window needs a line in
// the first group, another component a line in the second.
void RegisterUiWindowsClasses() {
  Window<BezierPanel>("BezierPanel", WinEnum::Bezier, "UI/Bezier");
  Window<CompletePanel>("CompletePanel", WinEnum::Complete, "UI/Complete");
  Window<FailPanel>("FailPanel", WinEnum::Fail, "UI/Fail");
  Window<MainPanel>("MainPanel", WinEnum::Main, "UI/Main");
  Window<PixelUpgradePanel>("PixelUpgradePanel", WinEnum::PixelUpgrade, "UI/PixelUpgrade");
  Window<SettingPanel>("SettingPanel", WinEnum::Setting, "UI/Setting");
  Window<SpecialPanel>("SpecialPanel", WinEnum::Special, "UI/Special");
  Window<UpgradePanel>("UpgradePanel", WinEnum::Upgrade, "UI/Upgrade");

  auto& registry = engine::ClassRegistry::Instance();
  registry.Register<BezierTween>("BezierTween");
  registry.Register<CoinPanel>("CoinPanel");
  // The second name spells out the C++ namespaces with dots, so Brisko::CoinTween::CoinTweenPanel
  // becomes "Brisko.CoinTween.CoinTweenPanel". Classes outside a namespace leave it out.
  registry.Register<Brisko::CoinTween::CoinTweenPanel>("CoinTweenPanel", "Brisko.CoinTween.CoinTweenPanel");
  registry.Register<Brisko::CoinTween::CoinTween>("CoinTween", "Brisko.CoinTween.CoinTween");
  registry.Register<ZuTweenDriverBase>("ZuTweenDriverBase");
  // The last argument names the base class and must match the name registered for it just above.
  // The empty arguments only fill the places before it.
  registry.Register<ZuTweenAnchorPosDriver>("ZuTweenAnchorPosDriver", "", {}, "ZuTweenDriverBase");
  registry.Register<ZuTweenColorDriver>("ZuTweenColorDriver", "", {}, "ZuTweenDriverBase");
  registry.Register<ZuTweenPositionDriver>("ZuTweenPositionDriver", "", {}, "ZuTweenDriverBase");
  registry.Register<ZuTweenRotationDriver>("ZuTweenRotationDriver", "", {}, "ZuTweenDriverBase");
  registry.Register<ZuTweenScaleDriver>("ZuTweenScaleDriver", "", {}, "ZuTweenDriverBase");
  registry.Register<ORLEQ::Manager::SpecialActionManager>("SpecialActionManager", "ORLEQ.Manager.SpecialActionManager");
  registry.Register<LoadingPanel>("LoadingPanel");
  registry.Register<VibratorBtnUI>("VibratorBtnUI");
  // The upgrade button is a component placed inside a window, not a window itself, so it has no
  // enumerator or path.
  registry.Register<PixelUpgradeBtn>("PixelUpgradeBtn");
}
