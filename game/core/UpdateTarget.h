#pragma once
// UpdateTarget: a registered IUpdate together with the handle of the engine object behind it (if
// any). Registrations can outlive their object, since removal is skipped while shutting down; a
// target whose object is gone reads as empty and is skipped instead of called.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "game/core/IUpdate.h"

class UpdateTarget {
public:
  explicit UpdateTarget(IUpdate* update) : update_(update), handle_(HandleOf(update)) {}

  // The target, or nullptr once its engine object is destroyed.
  IUpdate* get() const {
    if (handle_.index != 0 && !engine::ObjectTable::Resolve(handle_)) return nullptr;
    return update_;
  }

  // Same object: same address and, for engine objects, the same life.
  bool operator==(const UpdateTarget&) const = default;
  std::size_t Hash() const {
    const auto address = reinterpret_cast<std::uintptr_t>(update_);
    return std::hash<std::uintptr_t>()(address ^ (static_cast<std::uintptr_t>(handle_.generation) << 20));
  }

private:
  static engine::ObjectHandle HandleOf(IUpdate* update) {
    const auto* object = dynamic_cast<const engine::Object*>(update);
    return object ? object->handle() : engine::ObjectHandle{};
  }

  IUpdate* update_;
  engine::ObjectHandle handle_;
};
