/*
 * Ties the window's control references to their paths in its object tree.
 */
#include "game/guide/GuidePanelProp.h"

void GuidePanelProp::DescribeControls(ORLEQ::UIFramework::UIControlBinder& binder) {
  binder.Control("Mask", Mask, UIControlAttribute("Mask"));
  binder.Control("Rigid", Rigid, UIControlAttribute("Rigid"));
  binder.Control("Dialog", Dialog, UIControlAttribute("Dialog"));
  // Same path as Dialog: the two fields take different component types from one object.
  binder.Control("DialogGroup", DialogGroup, UIControlAttribute("Dialog"));
  binder.Control("DialogBg", DialogBg, UIControlAttribute("Dialog/Bg"));
  binder.Control("DialogContext", DialogContext, UIControlAttribute("Dialog/DialogContext"));
}
