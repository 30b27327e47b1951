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

  // The broad-phase box of `object` was just brought up to date for its pose, and bringing it up to
  // date again would change nothing but the time it takes (true of the split broad phase's apart
  // objects): the next step's box update leaves it out. Moves made later by the step itself are
  // seen by the step after. Uses the object's third user index.
  void KeepBounds(btCollisionObject& object) const { object.setUserIndex3(boxUpdates_ + 1); }

protected:
  void updateAabbs() override;
  void predictUnconstraintMotion(btScalar step) override;
  void createPredictiveContacts(btScalar step) override;

private:
  int boxUpdates_ = 0;  // box updates made by steps so far
};

}  // namespace engine
