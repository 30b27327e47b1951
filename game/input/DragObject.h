#pragma once
// DragObject: a world object the finger picks up (through the camera's drag dispatcher), lifts by
// `yOffset` while held, slides over the ground plane under the pointer and sets down on release;
// `image` marks it at the screen's edge while it is off screen.

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "game/input/IDrag.h"

class DragObject : public engine::MonoBehaviour, public IDrag {
public:
  void OnDragDown() override;
  void OnDragUp() override;
  void OnDrag() override;

  void Describe(engine::FieldVisitor& visitor) override;

  float yOffset = 0.0f;
  engine::Ref<engine::RectTransform> image;

protected:
  void Awake() override;
  void Start() override;

private:
  // Replaces the running lift or drop with a tween of the local height to `to`.
  void TweenHeight(float to, engine::Ease ease);

  float y = 0.0f;
  engine::Tween moveTween;
};
