#pragma once
// CameraFollowMode: the engine phase a CameraFollowDriver moves in.

enum class CameraFollowMode { Update = 0, FixedUpdate = 1, LateUpdate = 2 };
