#pragma once
// Registers the camera behaviours and the follow driver (idempotent).

void RegisterCameraClasses();
