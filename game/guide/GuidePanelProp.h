/*
 * Holds the references to the guide window's controls, which DescribeControls names to the binder.
 * A derived window works on the protected references directly, while other code reaches a control
 * through the getters.
 */
#pragma once
// GuidePanelProp: the controls of the guide window.

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/guide/GuideMask.h"
#include "game/ui/framework/UIComponent.h"

class GuidePanelProp : public ORLEQ::UIFramework::UIComponent {
public:
  GuideMask* MaskControl() const { return Mask.get(); }
  engine::BoxCollider2D* RigidControl() const { return Rigid.get(); }
  engine::RectTransform* DialogControl() const { return Dialog.get(); }
  engine::CanvasGroup* DialogGroupControl() const { return DialogGroup.get(); }
  engine::Text* DialogContextControl() const { return DialogContext.get(); }

protected:
  void DescribeControls(ORLEQ::UIFramework::UIControlBinder& binder) override;

  engine::Ref<GuideMask> Mask;
  engine::Ref<engine::BoxCollider2D> Rigid;
  engine::Ref<engine::RectTransform> Dialog;
  // Sits on the object that Dialog moves, and fades it.
  engine::Ref<engine::CanvasGroup> DialogGroup;
  // Its size tells GuidePanel how far from the screen side to keep the dialog.
  engine::Ref<engine::RectTransform> DialogBg;
  engine::Ref<engine::Text> DialogContext;
};
