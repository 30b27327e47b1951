/*
 * Turns a bone's value into the name its transform goes by, and a limb goal into the root, middle
 * and end bones that the two-bone solver works on.
 */
#include "engine/anim/HumanBodyBones.h"

#include <array>

namespace engine {

std::string_view HumanBoneName(HumanBodyBones bone) {
  // Indexed by the enum's value, so the order must follow HumanBodyBones; a name left out would
  // still compile and shift the later ones.
  static constexpr std::array<std::string_view, static_cast<int>(HumanBodyBones::LastBone)> names{
      "Hips",         "LeftUpperLeg",  "RightUpperLeg", "LeftLowerLeg", "RightLowerLeg",
      "LeftFoot",     "RightFoot",     "Spine",         "Chest",        "Neck",
      "Head",         "LeftShoulder",  "RightShoulder", "LeftUpperArm", "RightUpperArm",
      "LeftLowerArm", "RightLowerArm", "LeftHand",      "RightHand"};
  const int index = static_cast<int>(bone);
  return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)]
                                                              : std::string_view{};
}

IKChain ChainOf(AvatarIKGoal goal) {
  using B = HumanBodyBones;
  switch (goal) {
    case AvatarIKGoal::LeftFoot: return {B::LeftUpperLeg, B::LeftLowerLeg, B::LeftFoot};
    case AvatarIKGoal::RightFoot: return {B::RightUpperLeg, B::RightLowerLeg, B::RightFoot};
    case AvatarIKGoal::LeftHand: return {B::LeftUpperArm, B::LeftLowerArm, B::LeftHand};
    case AvatarIKGoal::RightHand: break;
  }
  // Serves RightHand and also any value outside the enum.
  return {B::RightUpperArm, B::RightLowerArm, B::RightHand};
}

}  // namespace engine
