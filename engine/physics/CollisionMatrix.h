#pragma once
// CollisionMatrix: which pairs of the 32 layers ignore each other in the physics world.
//
// Symmetric by construction; every pair collides until told otherwise. The version changes with
// every edit, so the physics world can tell cheaply when to re-filter its contact pairs.

#include <array>
#include <cstdint>

namespace engine {

class CollisionMatrix {
public:
  static constexpr int kLayerCount = 32;

  // Layers outside 0..31 are refused by the caller; here they are assumed valid.
  bool Ignores(int layerA, int layerB) const { return (ignored_[layerA] >> layerB) & 1u; }
  void SetIgnore(int layerA, int layerB, bool ignore);
  // Whether some layer of maskA and some layer of maskB collide.
  bool AnyCollide(std::uint32_t maskA, std::uint32_t maskB) const;
  // The layers that some layer of `layers` collides with: AnyCollide(a, b) is
  // (CollidingLayers(a) & b) != 0.
  std::uint32_t CollidingLayers(std::uint32_t layers) const;
  std::uint64_t version() const { return version_; }

private:
  std::array<std::uint32_t, kLayerCount> ignored_{};  // bit b of row a: layers a and b ignore each other
  std::uint64_t version_ = 0;
};

}  // namespace engine
