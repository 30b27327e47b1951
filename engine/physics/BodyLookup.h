#pragma once
// BodyLookup: which body binding sits on a transform (internal to engine/physics). Colliders look
// for their body up the hierarchy; asking every component of every parent what it is costs more
// than the rest of a collider joining, with hundreds of cubes joining in one frame. An open-
// addressing table: lookups only (never iterated, so its order shows nowhere), and it allocates
// only when it grows.

#include <cstdint>
#include <vector>

namespace engine {

class Transform;
struct BodyBinding;

class BodyLookup {
public:
  BodyBinding* Find(const Transform* transform) const;
  void Set(const Transform* transform, BodyBinding* body);
  void Erase(const Transform* transform);

private:
  struct Slot {
    const Transform* key = nullptr;
    BodyBinding* body = nullptr;
  };
  std::size_t Home(const Transform* key) const;
  void Grow();

  std::vector<Slot> slots_;  // a power of two long, at most half full
  std::size_t count_ = 0;
};

}  // namespace engine
