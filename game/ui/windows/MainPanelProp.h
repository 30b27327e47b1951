/*
 * Declares the display's controls as protected references and gives the binder a name and layout
 * path for each. Money and pixels are built alike: a background holds both a counter text and a
 * rect. MainPanel writes to the text and punches it, and uses the rect as the start or end of an
 * icon flight.
 */
#pragma once
// MainPanelProp: the controls of the main window (the heads-up display).

#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/UIComponent.h"
#include "game/ui/framework/UIControlAttribute.h"

class MainPanelProp : public ORLEQ::UIFramework::UIComponent {
protected:
  void DescribeControls(ORLEQ::UIFramework::UIControlBinder& binder) override {
    binder.Control("LevelTxt", LevelTxt, UIControlAttribute("LevelTxt"));
    binder.Control("TipTxt", TipTxt, UIControlAttribute("Tip/TipRect/TipTxt"));
    binder.Control("TipRect", TipRect, UIControlAttribute("Tip/TipRect"));
    binder.Control("MoneyRect", MoneyRect, UIControlAttribute("MoneyBg/MoneyRect"));
    binder.Control("MoneyCount", MoneyCount, UIControlAttribute("MoneyBg/MoneyCount"));
    binder.Control("MoneyBg", MoneyBg, UIControlAttribute("MoneyBg"));
    binder.Control("PixelRect", PixelRect, UIControlAttribute("PixelBg/PixelRect"));
    binder.Control("PixelCount", PixelCount, UIControlAttribute("PixelBg/PixelCount"));
    binder.Control("PixelBg", PixelBg, UIControlAttribute("PixelBg"));
  }

  engine::Ref<engine::Text> LevelTxt;
  engine::Ref<engine::Text> TipTxt;
  // MainPanel places it anew at each level start; switching it off also hides TipTxt, which lies
  // below it in the layout.
  engine::Ref<engine::RectTransform> TipRect;
  engine::Ref<engine::RectTransform> MoneyRect;
  engine::Ref<engine::Text> MoneyCount;
  engine::Ref<engine::Image> MoneyBg;
  engine::Ref<engine::RectTransform> PixelRect;
  engine::Ref<engine::Text> PixelCount;
  engine::Ref<engine::Image> PixelBg;
};
