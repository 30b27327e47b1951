#pragma once
// IAnimatorIK: implemented by components on an animator's object that place limbs and the head;
// the animator calls it once per animated frame for each layer with inverse kinematics on.

namespace engine {

class IAnimatorIK {
public:
  virtual ~IAnimatorIK() = default;
  virtual void OnAnimatorIK(int layerIndex) = 0;
};

}  // namespace engine
