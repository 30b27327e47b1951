#pragma once
// Cursor: how the pointer is held by the window — free, locked to its centre, or kept inside it.
// Headless runs keep the mode for code to read; the window applies it.

namespace engine {

enum class CursorLockMode { None = 0, Locked = 1, Confined = 2 };

class Cursor {
public:
  static CursorLockMode lockState() { return lockState_; }
  static void SetLockState(CursorLockMode mode) { lockState_ = mode; }

private:
  static inline CursorLockMode lockState_ = CursorLockMode::None;
};

}  // namespace engine
