/*
 * Keeps a fold-out menu in step with three flags: `setting` for open or folded, `vibrator` and
 * `music` for the overlays. The gear button toggles `setting`, and GameUpdate clears it on a press
 * elsewhere; both lead to the same folding tweens. The music flag is stored on each change, while
 * the vibration flag is only read from the settings here.
 */
#include "game/ui/windows/SettingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "game/core/DeviceInfo.h"
#include "game/core/PlayerPrefsHelp.h"
#include "game/core/UpdateExtend.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/windows/SpecialPanel.h"

namespace {
void SetActive(const engine::Component* component, bool on) {
  if (component) component->gameObject()->SetActive(on);
}
engine::Transform* TransformOf(const engine::Component* component) {
  return component ? component->transform() : nullptr;
}
}  // namespace

void SettingPanel::Awake() {
  SettingPanelProp::Awake();
  UpdateExtend::Regist(this, UpdateMode::Update);
  if (SettingBtn_VibratorBtn) SettingBtn_VibratorBtn->onClick += {this, [this] { OnVibratorClick(); }};
  if (SettingBtn_MusicBtn) SettingBtn_MusicBtn->onClick += {this, [this] { OnMusicClick(); }};
  if (SettingBtn) SettingBtn->onClick += {this, [this] { OnSettingClick(); }};

  // The folded state: buttons inactive, images faded out, positions at zero. HideBtns returns to
  // the same height, and ShowBtns moves down from it.
  SetActive(SettingBtn_VibratorBtn, false);
  SetActive(SettingBtn_MusicBtn, false);
  ImgFade(0.0f, {SettingBtn_VibratorImg, SettingBtn_MusicImg});
  if (engine::Transform* t = TransformOf(SettingBtn_VibratorBtn)) t->SetLocalPosition(engine::kVecZero);
  if (engine::Transform* t = TransformOf(SettingBtn_MusicBtn)) t->SetLocalPosition(engine::kVecZero);

  // Both switches are on when nothing is stored; a stored number other than 1 means off.
  vibrator = PlayerPrefsHelp::GetInt(vibratorName, 1) == 1;
  music = PlayerPrefsHelp::GetInt(musicName, 1) == 1;
  if (DeviceInfo::CurrentDevice() == DeviceInfo::DeviceType::Ads) Hide();
}

void SettingPanel::ImgFade(float value, std::initializer_list<engine::Image*> targets) {
  for (engine::Image* image : targets)
    if (image) engine::Tweens::Fade(image, value, 0.3f);
}

void SettingPanel::FadeButtons(float value) {
  // A switch that is on passes null for its overlay, which ImgFade skips.
  ImgFade(value,
          {SettingBtn_VibratorImg, SettingBtn_MusicImg, vibrator ? nullptr : SettingBtn_VibratorBtn_VDisableImg.get(),
           music ? nullptr : SettingBtn_MusicBtn_MDisableImg.get()});
}

void SettingPanel::OnSettingClick() {
  setting = !setting;
  // A fold still running must stop before the buttons are shown again, since its completion would
  // switch off a button that has just reopened.
  vibratorTween.Kill();
  musicTween.Kill();
  if (setting) ShowBtns();
  else HideBtns();
}

void SettingPanel::ShowBtns() {
  // The buttons become active before they move, so the unfolding is visible. They end 80 units
  // apart, at -80 and -160.
  SetActive(SettingBtn_VibratorBtn, true);
  SetActive(SettingBtn_MusicBtn, true);
  if (engine::Transform* t = TransformOf(SettingBtn_VibratorBtn))
    vibratorTween = engine::Tweens::LocalMoveY(t, -80.0f, 0.3f).SetEase(engine::Ease::OutBack);
  if (engine::Transform* t = TransformOf(SettingBtn_MusicBtn))
    musicTween = engine::Tweens::LocalMoveY(t, -160.0f, 0.3f).SetEase(engine::Ease::OutBack);
  SetActive(SettingBtn_VibratorBtn_VDisableImg, !vibrator);
  SetActive(SettingBtn_MusicBtn_MDisableImg, !music);
  FadeButtons(1.0f);
}

void SettingPanel::HideBtns() {
  // The button stays active until its fold ends, so the movement can be seen. The object is held
  // by reference and tested then, 0.3 s later. A missing button gives an empty tween.
  const auto fold = [](const engine::Ref<engine::Button>& button) {
    engine::Transform* t = TransformOf(button);
    if (!t) return engine::Tween();
    engine::Ref<engine::GameObject> go(button->gameObject());
    return engine::Tweens::LocalMoveY(t, 0.0f, 0.3f).SetEase(engine::Ease::InBack).OnComplete([go] {
      if (go) go->SetActive(false);
    });
  };
  vibratorTween = fold(SettingBtn_VibratorBtn);
  musicTween = fold(SettingBtn_MusicBtn);
  FadeButtons(0.0f);
}

void SettingPanel::OnVibratorClick() {
  vibrator = !vibrator;
  SetActive(SettingBtn_VibratorBtn_VDisableImg, !vibrator);
  lastClickTime = engine::Time::time();
  // The count is raised before the test: the ninth press gives 9 and does nothing, the tenth gives
  // 10 and opens the window. It restarts from 0 even when that window is not found.
  if (++clickCount > 9) {
    clickCount = 0;
    if (SpecialPanel* special = ORLEQ::Manager::UIManager::Instance().Get<SpecialPanel>()) special->Show();
  }
}

void SettingPanel::OnMusicClick() {
  music = !music;
  SetActive(SettingBtn_MusicBtn_MDisableImg, !music);
  // Written as 1 or 0 to match the test against 1 in Awake.
  PlayerPrefsHelp::Save(musicName, music ? 1 : 0);
}

void SettingPanel::GameUpdate() {
  const bool press = engine::Input::GetMouseButtonDown(0) ||
                     (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began);
  if (press && setting) {
    const engine::EventSystem* events = engine::EventSystem::current();
    // A press that leaves some UI object selected keeps the menu open. With no event system, any
    // press folds it.
    if (!events || !events->currentSelectedGameObject()) {
      setting = false;
      HideBtns();
    }
  }
  // A pause of 29 s between presses keeps the count; at 30 s it is dropped.
  if (clickCount != 0 && engine::Time::time() - lastClickTime >= 30.0f) clickCount = 0;
}
