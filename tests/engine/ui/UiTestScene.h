/*
 * Sets up a runtime and, inside it, a canvas root and an event system, so that a test can add
 * elements, play input over some frames and look at the result. The constructor does all the
 * set-up; Add then hangs elements below the canvas or below a given parent, and Play installs an
 * input source before running frames. The public pointers own nothing and point to objects created
 * once runtime_ exists, so use them only while the scene lives.
 */
#pragma once
// A runtime with an overlay canvas (scaled for a 1080 x 1920 reference) and an event system, and
// helpers to add UI elements to it.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiClasses.h"

namespace engine {

class UiTestScene {
public:
  explicit UiTestScene(int width = 1080, int height = 1920) : runtime_(Options(width, height)) {
    RegisterUiClasses();
    GameObject* root = GameObject::Create("Canvas", true);
    canvas = root->AddComponent<Canvas>();
    scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080.0f, 1920.0f});
    root->AddComponent<GraphicRaycaster>();
    // The scaler already has its mode and reference resolution here, so this layout can take them
    // into account.
    canvas->UpdateRootLayout();
    events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }

  RectTransform* rootRect() const { return canvas->rectTransform(); }

  // A centred element of `size` at `position` (anchored to the parent's centre).
  template <class T = Image> T* Add(const char* name, Vec2 position, Vec2 size, Transform* parent = nullptr) {
    // The `true` matters: the unchecked cast below needs the object's transform to be a
    // RectTransform.
    GameObject* go = GameObject::Create(name, true);
    go->transform()->SetParent(parent ? parent : canvas->transform(), false);
    auto* rect = static_cast<RectTransform*>(go->transform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    // Added last, so the component joins an element that already has its parent, size and
    // position.
    return go->AddComponent<T>();
  }

  void Play(const ScriptedInput& script, int frames) {
    // The runtime gets its own copy, so the caller can play the same script again.
    runtime_.SetInputSource(std::make_unique<ScriptedInput>(script));
    runtime_.Run(frames);
  }

  Runtime& runtime() { return runtime_; }

  Canvas* canvas = nullptr;
  CanvasScaler* scaler = nullptr;
  EventSystem* events = nullptr;

private:
  static RuntimeOptions Options(int width, int height) {
    RuntimeOptions o;
    o.storeSettings = false;
    o.screenWidth = width;
    o.screenHeight = height;
    return o;
  }

  Runtime runtime_;
};

}  // namespace engine
