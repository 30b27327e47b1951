#pragma once
// DiscreteDynamicsWorld: Bullet's discrete dynamics world without the work that only continuous
// collision reads. Without it Bullet still predicts every body's pose twice a step more than it
// integrates (the interpolation pose and the predictive contacts), which at hundreds of falling
// cubes is a good part of the step; nothing reads those poses while continuous collision is off.

#include <btBulletDynamicsCommon.h>

namespace engine {

class DiscreteDynamicsWorld final : public btDiscreteDynamicsWorld {
public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  // Room in the world's object lists for this many more objects and bodies.
  void Reserve(int objects, int bodies);

protected:
  void predictUnconstraintMotion(btScalar step) override;
  void createPredictiveContacts(btScalar step) override;
};

}  // namespace engine
