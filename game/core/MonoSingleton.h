#pragma once
// MonoSingleton<T>: base of the scene-component managers. The live T is either placed in a scene
// or made by Instance() on an object "[T]" that survives scene loads; a second copy destroys its
// own object when it is created.

#include <string>
#include <typeinfo>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RuntimeState.h"
#include "game/core/Extend.h"

namespace ORLEQ::Manager {

// "[Name]": the short (namespace-free) class name in square brackets.
std::string SingletonObjectName(const std::type_info& type);

template <class T> class MonoSingleton : public engine::MonoBehaviour {
public:
  // The live T; makes one when there is none (also while shutting down: callers check
  // IsApplicationOut() first where that matters).
  static T* Instance() {
    engine::Ref<T>& instance = Kept().instance;
    if (!instance) {
      engine::GameObject* go = engine::GameObject::Create(SingletonObjectName(typeid(T)));
      // Adding it runs Awake at once, which stores it.
      instance = go->AddComponent<T>();
      Extend::DontDestory(go);
    }
    return instance.get();
  }

  // The live T for a clean-up: none once the application is quitting, or when there is none (a
  // clean-up has nothing to remove from a manager that has gone, and must not make one).
  static T* InstanceIfLive() { return Kept().isApplicationOut ? nullptr : Kept().instance.get(); }

  // True from the first time a T is disabled while the application quits until the runtime ends.
  // A copy destroying itself, or a scene's manager unloaded with its scene, is no quitting.
  static bool IsApplicationOut() { return Kept().isApplicationOut; }

protected:
  // The live T, or none: asking makes nothing.
  static T* Existing() { return Kept().instance.get(); }

  void Awake() override {
    // Instance() stores the component before a held-back Awake runs; that one is no copy.
    engine::Ref<T>& instance = Kept().instance;
    if (instance && instance.get() != this) {
      Extend::Destory(gameObject());
      return;
    }
    instance = static_cast<T*>(this);
  }

  void OnDisable() override {
    if (!engine::Application::isPlaying()) Kept().isApplicationOut = true;
  }

  void OnDestroy() override {
    engine::Ref<T>& instance = Kept().instance;
    if (instance.get() == this) instance.Reset();
  }

private:
  // The runtime's, so the next runtime starts with no T and the flag down.
  struct State {
    engine::Ref<T> instance;
    bool isApplicationOut = false;
  };
  static State& Kept() { return engine::RuntimeState::Get<State>(); }
};

}  // namespace ORLEQ::Manager
