/*
 * Writes an ignored pair into both layers' rows, so a query can start from either layer.
 */
#include "engine/physics/CollisionMatrix.h"

#include <bit>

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
  return (CollidingLayers(maskA) & maskB) != 0;
}

std::uint32_t CollisionMatrix::CollidingLayers(std::uint32_t layers) const {
  // Visits only the layers set (most objects are on one).
  std::uint32_t colliding = 0;
  // Clearing the lowest set bit steps through the mask: 0b1010 reads rows 1 and 3, and an empty
  // mask collides with nothing.
  for (std::uint32_t rest = layers; rest != 0; rest &= rest - 1) colliding |= ~ignored_[std::countr_zero(rest)];
  return colliding;
}

}  // namespace engine
