#pragma once
// The ray the camera dispatchers cast from the main camera through the pointer, unbounded.

#include "engine/physics/RaycastHit.h"

namespace CameraPointer {

// True with `hit` set when the ray meets a collider; false without a main camera.
bool Raycast(engine::RaycastHit& hit);

}  // namespace CameraPointer
