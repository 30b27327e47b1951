#pragma once
// SettingPanel: the settings window — a gear button that folds out the vibration and music
// buttons, each with an overlay shown while it is off. A press anywhere else folds them back. Ten
// presses on the vibration button, each less than 30 s after the previous one, open the developer
// window. Music is a stored setting ("MusicEnable") that the sound effects read (GameSounds); the
// vibration switch itself belongs to the VibratorBtnUI on the button.

#include <initializer_list>
#include <string_view>

#include "engine/tween/Tween.h"
#include "game/core/IUpdate.h"
#include "game/ui/windows/SettingPanelProp.h"

class SettingPanel : public SettingPanelProp, public IUpdate {
public:
  static constexpr std::string_view vibratorName = "VibratorEnable";
  static constexpr std::string_view musicName = "MusicEnable";

  void Awake() override;
  void GameUpdate() override;

  void ShowBtns();
  void HideBtns();
  // Fades the alpha of every image given to `value` in 0.3 s.
  static void ImgFade(float value, std::initializer_list<engine::Image*> targets);

  bool Setting() const { return setting; }
  bool Vibrator() const { return vibrator; }
  bool Music() const { return music; }
  int ClickCount() const { return clickCount; }

private:
  void OnSettingClick();
  void OnVibratorClick();
  void OnMusicClick();
  // The two button images and the overlays of the switches that are off.
  void FadeButtons(float value);

  bool setting = false;
  bool vibrator = true;
  bool music = true;
  engine::Tween vibratorTween;
  engine::Tween musicTween;
  float lastClickTime = 0.0f;
  int clickCount = 0;
};
