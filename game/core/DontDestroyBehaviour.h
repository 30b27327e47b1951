#pragma once
// DontDestroyBehaviour: keeps its object through scene loads.

#include "engine/core/Component.h"

class DontDestroyBehaviour : public engine::MonoBehaviour {
protected:
  void Awake() override;
};
