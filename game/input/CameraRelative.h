#pragma once
// CameraRelative: a level movement turned by the main camera (CameraExtend)'s yaw (its local Euler y angle), so
// that "forward" walks away from the camera. Unturned without a main camera.

#include "engine/math/Math.h"

engine::Vec3 CameraRelative(engine::Vec3 level);
