#pragma once
// CameraExtend: the one way to reach the main camera and the camera behaviours on its object.
// Each behaviour type is looked up once; the first answer, even an empty one, is kept.

#include <map>
#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RuntimeState.h"
#include "engine/render/Camera.h"
#include "game/input/CameraBehaviour.h"

class CameraExtend {
public:
  CameraExtend() = delete;

  // The cached main camera, refreshed when empty or destroyed; none without a main camera.
  static engine::Camera* MainCamera();
  static engine::Transform* transform();

  template <class T>
  requires std::is_base_of_v<CameraBehaviour, T>
  static T* GetBehaviour() {
    auto& map = Kept().behaviours;
    const auto found = map.find(typeid(T));
    if (found != map.end()) return dynamic_cast<T*>(found->second.get());
    engine::Camera* camera = MainCamera();
    T* behaviour = camera ? camera->gameObject()->GetComponent<T>() : nullptr;
    map.emplace(typeid(T), engine::Ref<CameraBehaviour>(behaviour));
    return behaviour;
  }

private:
  // The answers are the runtime's cameras', so the next runtime looks again.
  struct State {
    std::map<std::type_index, engine::Ref<CameraBehaviour>> behaviours;
    engine::Ref<engine::Camera> mainCamera;
  };
  static State& Kept() { return engine::RuntimeState::Get<State>(); }
};
