#include "engine/physics/CollisionMatrix.h"

namespace engine {

void CollisionMatrix::SetIgnore(int layerA, int layerB, bool ignore) {
  const std::uint32_t bitA = 1u << layerA;
  const std::uint32_t bitB = 1u << layerB;
  if (ignore) {
    ignored_[layerA] |= bitB;
    ignored_[layerB] |= bitA;
  } else {
    ignored_[layerA] &= ~bitB;
    ignored_[layerB] &= ~bitA;
  }
  ++version_;
}

bool CollisionMatrix::AnyCollide(std::uint32_t maskA, std::uint32_t maskB) const {
  for (int a = 0; a < kLayerCount; ++a)
    if (((maskA >> a) & 1u) && (~ignored_[a] & maskB)) return true;
  return false;
}

}  // namespace engine
