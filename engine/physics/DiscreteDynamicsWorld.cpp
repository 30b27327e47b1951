#include "engine/physics/DiscreteDynamicsWorld.h"

namespace engine {

void DiscreteDynamicsWorld::Reserve(int objects, int bodies) {
  m_collisionObjects.reserve(objects);
  m_nonStaticRigidBodies.reserve(bodies);
}

void DiscreteDynamicsWorld::updateAabbs() {
  // As Bullet's own, less the boxes kept since the last update.
  const int update = ++boxUpdates_;
  for (int i = 0; i < m_collisionObjects.size(); ++i) {
    btCollisionObject* object = m_collisionObjects[i];
    if (!m_forceUpdateAllAabbs && !object->isActive()) continue;
    if (object->getUserIndex3() == update) continue;
    updateSingleAabb(object);
  }
}

void DiscreteDynamicsWorld::predictUnconstraintMotion(btScalar step) {
  if (getDispatchInfo().m_useContinuous) return btDiscreteDynamicsWorld::predictUnconstraintMotion(step);
  // Damping stays here, where Bullet applies it; the predicted interpolation pose is left out.
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (!body->isStaticOrKinematicObject()) body->applyDamping(step);
  }
}

void DiscreteDynamicsWorld::createPredictiveContacts(btScalar step) {
  if (getDispatchInfo().m_useContinuous) return btDiscreteDynamicsWorld::createPredictiveContacts(step);
  releasePredictiveContacts();
}

}  // namespace engine
