#pragma once
// UpdateMode: the engine phase in which the update dispatcher ticks a registration.

#include <cstdint>

enum class UpdateMode : std::int32_t {
  Update = 0,
  FixedUpdate = 1,
  LateUpdate = 2,
};
