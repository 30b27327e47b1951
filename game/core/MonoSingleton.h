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
#include "engine/core/RuntimeEnd.h"
#include "game/core/Extend.h"

namespace ORLEQ::Manager {

// "[Name]": the short (namespace-free) class name in square brackets.
std::string SingletonObjectName(const std::type_info& type);

template <class T>
class MonoSingleton : public engine::MonoBehaviour {
public:
  // The live T; makes one when there is none (also while shutting down: callers check
  // IsApplicationOut() first where that matters).
  static T* Instance() {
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
  static T* InstanceIfLive() { return isApplicationOut ? nullptr : instance.get(); }

  // True from the first time a T is disabled while the application quits until the runtime ends.
  // A copy destroying itself, or a scene's manager unloaded with its scene, is no quitting.
  static bool IsApplicationOut() { return isApplicationOut; }

protected:
  void Awake() override {
    // Instance() stores the component before a held-back Awake runs; that one is no copy.
    if (instance && instance.get() != this) {
      Extend::Destory(gameObject());
      return;
    }
    instance = static_cast<T*>(this);
  }

  void OnDisable() override {
    if (isApplicationOut || engine::Application::isPlaying()) return;
    isApplicationOut = true;
    engine::AtRuntimeEnd([] { isApplicationOut = false; });
  }

  void OnDestroy() override {
    if (instance.get() == this) instance.Reset();
  }

  static inline engine::Ref<T> instance;

private:
  static inline bool isApplicationOut = false;
};

}  // namespace ORLEQ::Manager
