/*
 * Connects the gear button, the two buttons nested under it and their overlays to the settings
 * template, for SettingPanel to move, fade and switch.
 */
#pragma once
// SettingPanelProp: the controls of the settings window.

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/framework/UIComponent.h"
#include "game/ui/framework/UIControlAttribute.h"

class SettingPanelProp : public ORLEQ::UIFramework::UIComponent {
protected:
  void DescribeControls(ORLEQ::UIFramework::UIControlBinder& binder) override {
    // The paths follow the nesting: an overlay lies under its button and the button under the
    // gear, so moving a button carries its overlay along.
    binder.Control("SettingBtn_VibratorBtn_VDisableImg", SettingBtn_VibratorBtn_VDisableImg,
                   UIControlAttribute("SettingBtn/VibratorBtn/VDisableImg"));
    binder.Control("SettingBtn_VibratorBtn", SettingBtn_VibratorBtn, UIControlAttribute("SettingBtn/VibratorBtn"));
    binder.Control("SettingBtn_MusicBtn_MDisableImg", SettingBtn_MusicBtn_MDisableImg,
                   UIControlAttribute("SettingBtn/MusicBtn/MDisableImg"));
    binder.Control("SettingBtn_MusicBtn", SettingBtn_MusicBtn, UIControlAttribute("SettingBtn/MusicBtn"));
    binder.Control("SettingBtn", SettingBtn, UIControlAttribute("SettingBtn"));
    // The same path as SettingBtn_VibratorBtn, bound a second time as an Image: clicks go through
    // the Button and fading through the Image of that one object.
    binder.Control("SettingBtn_VibratorImg", SettingBtn_VibratorImg, UIControlAttribute("SettingBtn/VibratorBtn"));
    binder.Control("SettingBtn_MusicImg", SettingBtn_MusicImg, UIControlAttribute("SettingBtn/MusicBtn"));
  }

  engine::Ref<engine::Image> SettingBtn_VibratorBtn_VDisableImg;
  engine::Ref<engine::Button> SettingBtn_VibratorBtn;
  engine::Ref<engine::Image> SettingBtn_MusicBtn_MDisableImg;
  engine::Ref<engine::Button> SettingBtn_MusicBtn;
  engine::Ref<engine::Button> SettingBtn;
  engine::Ref<engine::Image> SettingBtn_VibratorImg;
  engine::Ref<engine::Image> SettingBtn_MusicImg;
};
